#include "HUD/StaticText.h"

UStaticText::UStaticText(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
