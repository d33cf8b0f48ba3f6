// The table of global properties: default colours, default font, line width and
// the like, plus dynamic properties added at run time. Every property owns a
// subject; changing a property notifies the observers of that property. The
// table is filled from the properties file.
#ifndef GUIPROPERTIES_H
#define GUIPROPERTIES_H

#include "GUIGlobalProperty.h"
#include "GUIValue.h"
#include "Vok_String.h"
#include "Vok_Types.h"

class CGUIObserver;
class CGUISubject;

class CGUIProperties
{
public:
    // One entry of the table; a free dynamic slot has no subject.
    struct GUI_GlobalProperties_t
    {
        CGUIValue kPropertyValue;
        CGUISubject* pkPropertySubject;

        GUI_GlobalProperties_t() : kPropertyValue(), pkPropertySubject(nullptr) {}
    };

    // Creates and registers the properties unless the component manager has
    // them.
    static void CreateInstance();
    // Has the component manager delete the properties.
    static void DeleteInstance();

    // Stores the value of a valid property and notifies its observers (also
    // when the value is unchanged).
    void SetGlobalProperty(GlobalProperty_t ePropertyID, const CGUIValue& kPropertyValue);
    void SetGlobalBoolProperty(GlobalProperty_t ePropertyID, bool bPropertyValue);

    // The stored value; an invalid ID logs an ERROR and throws CGUIException.
    const CGUIValue& GetGlobalProperty(GlobalProperty_t ePropertyID) const;
    Vok_Int GetGlobalIntegerProperty(GlobalProperty_t ePropertyID) const;
    Vok_UInt GetGlobalColorProperty(GlobalProperty_t ePropertyID) const;
    Vok_Float GetGlobalFloatProperty(GlobalProperty_t ePropertyID) const;
    Vok_Bool GetGlobalBoolProperty(GlobalProperty_t ePropertyID) const;

    void AddObserver(GlobalProperty_t ePropertyID, CGUIObserver* pObserver);
    void RemoveObserver(GlobalProperty_t ePropertyID, CGUIObserver* pObserver);

    // A new property holding the value; dynamic IDs start at 1.
    // GUI_PROP_START_TAG, with the table as it was (a free slot it tried
    // stays free, holding a default value), when the heap cannot hold the
    // property whole.
    GlobalProperty_t AddDynamicProperty(const CGUIValue& kPropertyValue);

    // Built-in entries, dynamic entries and free dynamic slots.
    Vok_UInt GetNOFProperties() const { return m_uiGUIPropertyTableSize; }

    // Reads a properties file through the active stream reader.
    void ReadGlobalPropertiesFromFile(const Vok_String& kPath);
    // The name of the last properties file read successfully, as it was passed.
    const Vok_String& GetPropertyFilename() const { return m_kPropertyFilename; }

    // Builds the built-in table when there is none.
    void Init();
    // Deletes every subject (detaching its observers) and frees the table.
    void DeInit();

    ~CGUIProperties();

private:
    CGUIProperties();
    CGUIProperties(const CGUIProperties&);
    CGUIProperties& operator=(const CGUIProperties&);

    // Index of the entry of a valid ID, or -1.
    Vok_Int IndexOf(GlobalProperty_t ePropertyID) const;

    GUI_GlobalProperties_t* m_pkGUIPropertyTable;
    Vok_UInt m_uiGUIPropertyTableSize;
    Vok_String m_kPropertyFilename;

    // "Properties" file version read by ReadGlobalPropertiesFromFile.
    static constexpr Vok_Int PROPERTIES_FILE_VERSION = 2;
};

#endif
