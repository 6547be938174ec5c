#pragma once

// AWeaponUpgradeBoardItem: a pickup that unlocks a weapon-upgrade board (a row of the weapon boards
// table) in the player's progression.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "GameFramework/Actor.h"

#include "WeaponUpgradeBoardItem.generated.h"

class AFPPCharacter;
class UGameplayActivationComponent;
class UInteractiveComponent;

UCLASS(Blueprintable)
class AWeaponUpgradeBoardItem : public AActor
{
	GENERATED_BODY()

public:
	AWeaponUpgradeBoardItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Board")
	TObjectPtr<UGameplayActivationComponent> GameplayActivationComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Board")
	TObjectPtr<UInteractiveComponent> InteractionComponent;

	// The board this pickup unlocks.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Board")
	FDataTableRowHandle BoardHandle;

	// The player took the pickup: the board is unlocked (unless it was already, or is not in its
	// table) and the pickup goes.
	UFUNCTION()
	void OnInteractFPP(AFPPCharacter* Character);

	// Another board of the same table; a name missing from it changes nothing.
	UFUNCTION(BlueprintCallable, Category = "Board")
	void SetRowName(FName NameOfTheRowToSet);

	void BeginPlay() override;
};
