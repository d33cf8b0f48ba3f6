// The localisation singleton: loads a language file into its text table and
// hands out the text of a text ID. Texts that show a text ID observe it and are
// notified when a language was loaded, so that they fetch their texts again.
#ifndef GUILOCALISATIONHANDLER_H
#define GUILOCALISATIONHANDLER_H

#include "GUISubject.h"
#include "GUITextResource.h"
#include "Vok_String.h"

class CGUILocalisationTable;

class CGUILocalisationHandler : public CGUISubject
{
public:
    // Creates the handler unless the component manager has one; it registers
    // itself.
    static void CreateInstance();
    // Has the component manager delete the handler.
    static void DeleteInstance();

    ~CGUILocalisationHandler() override;

    // Makes the table when there is none.
    void Init();
    // Deletes the table.
    void DeInit();

    // Loads a language file (".lng" is appended to a name without any '.')
    // and notifies the observers. A failed load is dropped here: the table is
    // then empty and the file name stays as before.
    void LoadLocalisationFile(const Vok_String& kLangFileName);

    // The text of the ID, or the empty dummy text when the table has none.
    const Vok_String* GetText(const TextResource_t& eTextResourcesIdx);
    bool IsValidID(const TextResource_t& eID) const;

    // The name given to the last successful load.
    const Vok_String& GetLocalisationFilename() const { return m_kLocalisationFilename; }

private:
    CGUILocalisationHandler();
    CGUILocalisationHandler(const CGUILocalisationHandler&);
    CGUILocalisationHandler& operator=(const CGUILocalisationHandler&);

    CGUILocalisationTable* m_pkLocalisationTable;
    Vok_String m_kLocalisationFilename;
};

#endif
