#pragma once

// FWeaponAnim: one animation of a weapon's carrier, as a montage for the player's own body and
// one for everybody else's.

#include "CoreMinimal.h"

#include "WeaponAnim.generated.h"

class UAnimMontage;

USTRUCT(BlueprintType)
struct FWeaponAnim
{
	GENERATED_BODY()

	// Played when the carrier is controlled by the player.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimMontage> Pawn1P;

	// Played on any other carrier.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimMontage> Pawn3P;
};
