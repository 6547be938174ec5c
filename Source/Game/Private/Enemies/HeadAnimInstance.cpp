#include "Enemies/HeadAnimInstance.h"

void UHeadAnimInstance::DisableBlinking_Implementation()
{
	bBlinkingEnabled = false;
}

void UHeadAnimInstance::EnableBlinking_Implementation()
{
	bBlinkingEnabled = true;
}
