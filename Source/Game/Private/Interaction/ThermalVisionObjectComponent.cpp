/*
 * Registers the component with the game state's manager when it initialises and takes it off again
 * when it uninitialises, through one weakly held manager.
 */
#include "Interaction/ThermalVisionObjectComponent.h"

#include "AI/MaterialOverrideComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameState.h"
#include "GameFramework/Actor.h"
#include "Player/Vision/PlayerThermalVisionManager.h"

UThermalVisionObjectComponent::UThermalVisionObjectComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	// Without this flag the engine would not call InitializeComponent, and the actor would never
	// be registered.
	bWantsInitializeComponent = true;
}

void UThermalVisionObjectComponent::InitializeComponent()
{
	Super::InitializeComponent();
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	// With no game state or manager at this moment the component stays unregistered; nothing here
	// tries again.
	if (UPlayerThermalVisionManager* Manager = GameState ? GameState->PlayerThermalVisionManager.Get() : nullptr)
	{
		ThermalVisionManager = Manager;
		Manager->AddThermalVisionObject(this);
	}
	const AActor* Owner = GetOwner();
	MaterialOverrideComponent = Owner ? Owner->FindComponentByClass<UMaterialOverrideComponent>() : nullptr;
}

void UThermalVisionObjectComponent::UninitializeComponent()
{
	Super::UninitializeComponent();
	// Uses the remembered manager, so removal reaches the list the component was added to, and is
	// skipped if that manager is gone.
	if (UPlayerThermalVisionManager* Manager = ThermalVisionManager.Get())
	{
		Manager->RemoveThermalVisionObject(this);
	}
}
