// What reading a dialog needs of the framework when no board is there: the
// null graphics, font and sound wrappers, a GUI root (through which a fragment
// container loads its dialog), room in the general resource table for the
// application's IDs (a video observes its resource while it reads), and the
// factory manager with the standard factory first and the factories given
// after it. A control that reaches further than these while it reads fails
// the conversion rather than be written half-read. The objects a
// dialog makes while it is read ask for these; nothing is drawn.
#ifndef ZVDLG_CONVERTERENVIRONMENT_H
#define ZVDLG_CONVERTERENVIRONMENT_H

#include <memory>
#include <vector>

class CGUI;
class CGUIFactory;

namespace zvdlg
{

class ConverterEnvironment
{
public:
    // The factories given are asked in their order after the standard
    // factory; they are not deleted.
    explicit ConverterEnvironment(const std::vector<CGUIFactory*>& apFactories = {});
    ~ConverterEnvironment();

    ConverterEnvironment(const ConverterEnvironment&) = delete;
    ConverterEnvironment& operator=(const ConverterEnvironment&) = delete;

    // General resource IDs 1 to this many are known while reading.
    static const unsigned int cuiApplicationGeneralResources = 1024;

private:
    std::unique_ptr<CGUI> m_pkRoot;
};

} // namespace zvdlg

#endif
