/*
 * Turns a successful player interaction into an unlocked board. BeginPlay binds OnInteractFPP to
 * the interaction component; the handler adds the row named by BoardHandle to the progression
 * manager's WeaponBoards and destroys the pickup. SetRowName can choose another row until then.
 */
#include "Weapons/Upgrades/WeaponUpgradeBoardItem.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Interaction/InteractiveComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Player/Progression/PlayerProgressionManager.h"

AWeaponUpgradeBoardItem::AWeaponUpgradeBoardItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	GameplayActivationComponent = CreateDefaultSubobject<UGameplayActivationComponent>(TEXT("GameplayActivationComponent"));
	InteractionComponent = CreateDefaultSubobject<UInteractiveComponent>(TEXT("InteractionComponent"));
	// The pickup can be taken from the start.
	InteractionComponent->SetAutoActivate(true);
}

void AWeaponUpgradeBoardItem::BeginPlay()
{
	Super::BeginPlay();
	if (InteractionComponent)
	{
		InteractionComponent->OnInteractFPPSuccess.AddUniqueDynamic(this, &AWeaponUpgradeBoardItem::OnInteractFPP);
	}
}

void AWeaponUpgradeBoardItem::OnInteractFPP(AFPPCharacter* /*Character*/)
{
	AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	UPlayerProgressionManager* Progression = GameState ? GameState->PlayerProgressionManager.Get() : nullptr;
	if (!Progression)
	{
		// Without a progression manager the pickup stays in the world, so it can be taken later.
		return;
	}
	const FName Row = BoardHandle.RowName;
	// An entry that exists is left alone, since adding the row again would replace its mapped
	// chips with an empty set.
	if (!Progression->WeaponBoards.Contains(Row))
	{
		const UDataTable* Table = BoardHandle.DataTable.Get();
		if (Table && Table->GetRowNames().Contains(Row))
		{
			Progression->WeaponBoards.Add(Row, FMappedChipsData());
		}
	}
	Destroy();
}

void AWeaponUpgradeBoardItem::SetRowName(FName NameOfTheRowToSet)
{
	const UDataTable* Table = BoardHandle.DataTable.Get();
	// Without a loaded table no name can be checked, so the handle stays as it is.
	if (Table && Table->GetRowNames().Contains(NameOfTheRowToSet))
	{
		BoardHandle.RowName = NameOfTheRowToSet;
	}
}
