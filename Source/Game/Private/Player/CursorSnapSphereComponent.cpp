#include "Player/CursorSnapSphereComponent.h"

UCursorSnapSphereComponent::UCursorSnapSphereComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Seen only by the weapon-trace channel, as an overlap: the look-at trace passes through the
	// sphere and reports it before whatever blocks behind it; nothing else collides with it.
	SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	SetCollisionResponseToAllChannels(ECR_Ignore);
	SetCollisionResponseToChannel(ECC_GameTraceChannel3, ECR_Overlap);
}
