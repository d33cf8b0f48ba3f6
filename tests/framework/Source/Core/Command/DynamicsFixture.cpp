/*
 * Defines ApiRoot's one method, which turns each application call into a UTF-8 line of the journal
 * it shares with the test.
 */
#include "DynamicsFixture.h"

#include "StringText.h"

namespace dynamicstest
{

void ApiRoot::DoCallAPI(const Vok_String& kAPI, const Vok_String& kParam)
{
    m_rkJournal.push_back("API " + zvtest::Utf8(kAPI) + "(" + zvtest::Utf8(kParam) + ")");
}

} // namespace dynamicstest
