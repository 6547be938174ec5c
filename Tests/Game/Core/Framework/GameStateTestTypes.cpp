#include "GameStateTestTypes.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Framework/MyGameState.h"
#include "HUD/Markers/ObjectOnMapComponent.h"

bool AGameStateTestMode::bNextViewDistanceScaleToFov = false;

AGameStateTestMode::AGameStateTestMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AGameStateTestState::StaticClass();
}

void AGameStateTestMode::PreInitializeComponents()
{
	// Copied before Super because the engine's game mode spawns its game state in there.
	bViewDistanceScaleToFov = bNextViewDistanceScaleToFov;
	Super::PreInitializeComponents();
}

AGameStateTestState::AGameStateTestState(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameInitialConfig.InitialMoney = 250;
	GameInitialConfig.bAutoEquipNextWeapon = false;
	GameInitialConfig.InitialBackpackItems.Add({AGameStateTestItem::StaticClass(), 3});
	GameInitialConfig.InitialBackpackItems.Add({AGameStateTestWeapon::StaticClass(), 1});
	GameInitialConfig.InitialChips.Add({AGameStateTestChip::StaticClass(), 2, 2});
	GameInitialConfig.InitialWeaponBoards = {TEXT("BoardA"), TEXT("BoardB")};
}

AGameStateTestPlainMode::AGameStateTestPlainMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AGameStateTestState::StaticClass();
}

AGameStateTestMapLocation::AGameStateTestMapLocation(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	MapObject = CreateDefaultSubobject<UObjectOnMapComponent>(TEXT("MapObject"));
	// As root, the map component gives the actor a transform, which a bare AActor lacks.
	RootComponent = MapObject;
}

void UGameStateTestListener::HandleDiscovered(AActor* /*Location*/)
{
	++Discovered;
}

void UGameStateTestListener::HandleCompleted(AActor* /*Location*/)
{
	++Completed;
}

void UGameStateTestListener::HandleSaving(ESavingStatus Status, ESaveType Type)
{
	// Other statuses are dropped, so a save that starts and later ends adds one entry.
	if (Status == ESavingStatus::STARTED)
	{
		StartedSaves.Add(Type);
	}
}

AGameStateTestPawn::AGameStateTestPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));
}
