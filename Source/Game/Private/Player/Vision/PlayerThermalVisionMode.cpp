/*
 * Sets up thermal vision when the component initialises and takes its effect down when it
 * uninitialises. The post-process is made only in a game world, while the squared distance and the
 * manager pointer are set in every case. Teardown repeats the world check.
 */
#include "Player/Vision/PlayerThermalVisionMode.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/World.h"
#include "Player/LightweightPostProcess.h"
#include "Player/Vision/PlayerThermalVisionManager.h"

namespace PlayerThermalVisionModePrivate
{
// Rejects class default objects and editor or preview worlds, where no effect should be applied.
bool IsInGameWorld(const UActorComponent& Component)
{
	const UWorld* World = Component.GetWorld();
	return !Component.HasAnyFlags(RF_ClassDefaultObject) && World && World->IsGameWorld();
}
} // namespace PlayerThermalVisionModePrivate

UPlayerThermalVisionMode::UPlayerThermalVisionMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	bWantsInitializeComponent = true;
}

void UPlayerThermalVisionMode::InitializeComponent()
{
	Super::InitializeComponent();
	if (PlayerThermalVisionModePrivate::IsInGameWorld(*this))
	{
		if (!ThermalVisionPostProcess)
		{
			ThermalVisionPostProcess = NewObject<ULightweightPostProcess>(this, TEXT("ThermalVisionPostProcess"));
			ThermalVisionPostProcess->AddToRoot();
		}
		ThermalVisionPostProcess->Apply(ThermalVisionPostProcessData);
	}
	// Computed once here, 3000 giving 9,000,000, so a later change of the distance has no effect
	// until initialisation runs again.
	MaxThermalVisionActiveDistanceSquared = MaxThermalVisionActiveDistance * MaxThermalVisionActiveDistance;
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	// Stays null when there is no game state yet, so callers of GetThermalVisionManager must
	// check.
	ThermalVisionManager = GameState ? GameState->PlayerThermalVisionManager.Get() : nullptr;
}

void UPlayerThermalVisionMode::UninitializeComponent()
{
	if (PlayerThermalVisionModePrivate::IsInGameWorld(*this) && ThermalVisionPostProcess)
	{
		ThermalVisionPostProcess->Remove();
		ThermalVisionPostProcess->RemoveFromRoot();
		ThermalVisionPostProcess = nullptr;
	}
	Super::UninitializeComponent();
}
