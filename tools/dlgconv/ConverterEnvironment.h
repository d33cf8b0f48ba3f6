// What reading a dialog needs of the framework when no board is there: the
// null graphics, font and sound wrappers, and the factory manager with the
// standard factory first and the factories given after it. The objects a
// dialog makes while it is read ask for these; nothing is drawn.
#ifndef ZVDLG_CONVERTERENVIRONMENT_H
#define ZVDLG_CONVERTERENVIRONMENT_H

#include <vector>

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
};

} // namespace zvdlg

#endif
