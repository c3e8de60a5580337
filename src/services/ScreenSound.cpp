#include "services/ScreenSound.h"

#include "services/AudioManager.h"
#include "services/ServiceLocator.h"

namespace game {

void PlayScreenSound(Audio audio) { ServiceLocator::Resolve<AudioManager>().PlaySound(audio, nullptr); }

}  // namespace game
