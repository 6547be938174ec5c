#include "Components/TextRenderComponent.h"

UTextRenderComponent::UTextRenderComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// A label is seen, never collided with.
	SetCollisionProfileName(FName(TEXT("NoCollision")));
	bGenerateOverlapEvents = false;
}
