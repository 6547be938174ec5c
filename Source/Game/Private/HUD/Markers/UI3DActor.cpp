/*
 * Builds a marker actor with two map components under one plain root, one for the point and one
 * for the area, and records which objective it stands for.
 */
#include "HUD/Markers/UI3DActor.h"

#include "Blueprint/UserWidget.h"
#include "Components/CanvasPanel.h"
#include "Components/SceneComponent.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "LevelFlow/Objective.h"

AUI3DActor::AUI3DActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Ticks only once it marks a tracked objective's target.
	PrimaryActorTick.bCanEverTick = true;
	// Ticking can be switched on later only because bCanEverTick is true above.
	PrimaryActorTick.bStartWithTickEnabled = false;
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	ObjectOnMapAreaComponent = CreateDefaultSubobject<UObjectOnMapComponent>(TEXT("ObjectOnMapAreaComponent"));
	ObjectOnMapAreaComponent->SetupAttachment(RootComponent);
	ObjectOnMapComponent = CreateDefaultSubobject<UObjectOnMapComponent>(TEXT("ObjectOnMapComponent"));
	ObjectOnMapComponent->SetupAttachment(RootComponent);
}

// Stores both values as given, and a null objective clears the old one. MarkerKind is a separate
// field and is not updated here.
void AUI3DActor::SetObjectiveIfQuest(AObjective* InObjective, bool bInPrimary)
{
	Objective = InObjective;
	bPrimary = bInPrimary;
}
