/*
 * Declares a variant of the body-part death that replaces the check and the start and inherits the
 * tick and the hit handler. Montages are soft references, resolved at the moment of choice.
 */
#pragma once

// UDirectionalAnimDeathStrategy: the death montage comes from the side the damage came from (and,
// front or back, the side of the hit bone); the body gets the death impulse after the montage.

#include "CoreMinimal.h"
#include "AI/DeathStrategies/BodyPartShootDeathStrategy.h"

#include "DirectionalAnimDeathStrategy.generated.h"

UCLASS(Blueprintable)
class UDirectionalAnimDeathStrategy : public UBodyPartShootDeathStrategy
{
	GENERATED_BODY()

public:
	UDirectionalAnimDeathStrategy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	bool CheckIfCanExecuteDeathStrategy_Implementation(APawn* InPawn, const FDamageInfo& DamageInfo) override;
	void StartDeathProcedure(APawn* InPawn, UHealthComponent* InHealthComponent, const FDamageInfo& DamageInfo) override;

	// Reads the Pawn field, so it must be set before the call. The result is null when no side is
	// found or the chosen list yields nothing.
	UAnimMontage* ChooseDirectionalMontage(AActor* DamageCauser, FName HitBone) const;

	// Used when the hit bone is in neither LeftSideBones nor RightSideBones; BackMontageToPlay
	// plays the same part for damage from behind.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TArray<TSoftObjectPtr<UAnimMontage>> FrontMontageToPlay;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TArray<TSoftObjectPtr<UAnimMontage>> FrontLeftSideMontages;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TArray<TSoftObjectPtr<UAnimMontage>> FrontRightSideMontages;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TArray<TSoftObjectPtr<UAnimMontage>> BackMontageToPlay;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TArray<TSoftObjectPtr<UAnimMontage>> BackLeftSideMontages;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TArray<TSoftObjectPtr<UAnimMontage>> BackRightSideMontages;
	// Damage from the left or right has one montage each and ignores the hit bone.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TSoftObjectPtr<UAnimMontage> LeftMontageToPlay;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TSoftObjectPtr<UAnimMontage> RightMontageToPlay;
	// Matters just for damage from the front or back, and wins over RightSideBones for a bone
	// listed in both.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TArray<FName> LeftSideBones;
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	TArray<FName> RightSideBones;

private:
	static UAnimMontage* PickFrom(const TArray<TSoftObjectPtr<UAnimMontage>>& List);
};
