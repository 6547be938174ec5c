/*
 * Both entry points for starting a shake return null without calling the base class, so neither
 * creates a shake and callers must accept a null result.
 */
#include "Player/VR/VRPlayerCameraManager.h"

UCameraShakeBase* AVRPlayerCameraManager::StartCameraShake(TSubclassOf<UCameraShakeBase> /*ShakeClass*/, float /*Scale*/, ECameraShakePlaySpace /*PlaySpace*/, FRotator /*UserPlaySpaceRot*/)
{
	return nullptr;
}

UCameraShakeBase* AVRPlayerCameraManager::StartCameraShakeFromSource(TSubclassOf<UCameraShakeBase> /*ShakeClass*/, UCameraShakeSourceComponent* /*SourceComponent*/, float /*Scale*/, ECameraShakePlaySpace /*PlaySpace*/, FRotator /*UserPlaySpaceRot*/)
{
	return nullptr;
}
