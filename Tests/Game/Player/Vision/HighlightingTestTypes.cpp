/*
 * Builds the highlightable actor from two static mesh components, Frame attached under the root
 * Lamp, so a report can mark each mesh active separately.
 */
#include "HighlightingTestTypes.h"

#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"

AHighlightTestObject::AHighlightTestObject(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Lamp = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Lamp"));
	SetRootComponent(Lamp);
	Frame = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Frame"));
	Frame->SetupAttachment(Lamp);
}
