#include "Player/Camera/RecoilCameraModifier.h"

URecoilCameraModifier::URecoilCameraModifier()
{
}
