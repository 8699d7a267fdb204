#pragma once
// Where the running program keeps the pupil's progress (content/progress_store.h): in the word
// files of its Data/ folder while that folder takes writes, else in the user's own folder; an
// installed program's Data/ is never written.

#include "app/command_line.h"
#include "content/progress_store.h"

#include <memory>

namespace lumoro {

// The store for the content folder found at start; the program installs it for its whole run
// (InstallProgressStore). Needs the program named first (NameTheProgram). Making it takes over the
// user's copies kept before copies were kept per Data/ folder, and clears what killed saves left
// beside the word files.
std::unique_ptr<ProgressStore> MakeProgramProgressStore(const ContentFolder& content);

} // namespace lumoro
