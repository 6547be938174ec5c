/*
 * Sets up an editor marker actor with an arrow and a text hint under one scene root, and destroys
 * it when its properties initialise in a running game's world.
 */
#include "AI/Covers/CoverPlacer.h"

#include "Components/ArrowComponent.h"
#include "Components/SceneComponent.h"
#include "Components/TextRenderComponent.h"
#include "Engine/World.h"

ACoverPlacer::ACoverPlacer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	SceneComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
	SetRootComponent(SceneComponent);
	Arrow = CreateDefaultSubobject<UArrowComponent>(TEXT("ArrowComponent"));
	Arrow->SetupAttachment(SceneComponent);
	Hint = CreateDefaultSubobject<UTextRenderComponent>(TEXT("TextRenderComponent"));
	Hint->SetupAttachment(SceneComponent);
}

void ACoverPlacer::PostInitProperties()
{
	Super::PostInitProperties();
	// The class default object is a template rather than a placed actor, so it is never destroyed
	// here.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return;
	}
	const UWorld* World = GetWorld();
	// Other world types, such as the editor's own, fall through and keep the placer.
	if (World && (World->WorldType == EWorldType::Game || World->WorldType == EWorldType::PIE || World->WorldType == EWorldType::GamePreview ||
		World->WorldType == EWorldType::GameRPC))
	{
		Destroy(false, true);
	}
}
