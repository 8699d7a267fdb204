#pragma once
// The services of a run of the program, as main() makes them, around the prompt its caller picks
// (message boxes for the pupil, a scripted prompt for the benchmarks' probes, which must start
// the program exactly as main() does): the sound device, opened right after the first frame
// (StartProgram), randomness and waiting on the event loop.

#include "app/starting_audio_engine.h"
#include "audio/openal_audio_engine.h"
#include "content/random.h"
#include "services/pause.h"
#include "services/program_state.h"

namespace lumoro {

class ProgramServices
{
public:
    explicit ProgramServices(Prompt& prompt)
        : m_services { prompt, m_audio, m_random, m_pause }
    { }
    ProgramServices(const ProgramServices&) = delete;
    ProgramServices& operator=(const ProgramServices&) = delete;

    const Services& services() const { return m_services; }

private:
    StartingAudioEngine m_audio { [] { return std::make_unique<OpenAlAudioEngine>(); }, true };
    Random m_random;
    EventLoopPause m_pause;
    const Services m_services;
};

} // namespace lumoro
