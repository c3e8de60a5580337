#pragma once

// Every analytics key constant in one include.
#include "game/analytics/track/Action.h"
#include "game/analytics/track/Booster.h"
#include "game/analytics/track/Category.h"
#include "game/analytics/track/Conversion.h"
#include "game/analytics/track/Keys.h"
#include "game/analytics/track/Result.h"
#include "game/analytics/track/SinkType.h"
#include "game/analytics/track/SourceType.h"
#include "game/analytics/track/Upgrade.h"
