/*
 * Looks up the name of a ReceiverType in a compile-time table private to this source; ToString is
 * the only way in, and the four rows cover the whole enumeration.
 */
#include "vocabulary/ReceiverType.h"

#include "vocabulary/EnumTable.h"

namespace engine {

namespace {

constexpr EnumTable<ReceiverType, 4> kNames{"ReceiverType", {{
    {ReceiverType::NotReceiver, "NotReceiver"},
    {ReceiverType::Soldier, "Soldier"},
    {ReceiverType::Statue, "Statue"},
    {ReceiverType::Other, "Other"},
}}};

}  // namespace

std::string_view ToString(ReceiverType value) { return kNames.Text(value); }

}  // namespace engine
