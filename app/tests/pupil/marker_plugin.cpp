// Native code as a Data folder might carry it: a QML plugin whose loading alone, before any of its
// types is used, writes the file named by LUMORO_MARKER_FILE.
#include <QQmlEngineExtensionPlugin>

#include <cstdio>
#include <cstdlib>

namespace {

struct Marker
{
    Marker()
    {
        const char* path = std::getenv("LUMORO_MARKER_FILE");
        if (path == nullptr)
            return;
        if (std::FILE* file = std::fopen(path, "w")) {
            std::fputs("loaded\n", file);
            std::fclose(file);
        }
    }
};

const Marker marker;

} // namespace

class MarkerPlugin final : public QQmlEngineExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)
};

#include "marker_plugin.moc"
