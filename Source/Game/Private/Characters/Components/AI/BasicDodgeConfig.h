#pragma once

// FBasicDodgeConfig: when and how an AI dodges aside: its cooldown, the distances it dodges at and
// the montages it picks by side and by body (in place or full body).

#include "CoreMinimal.h"

#include "BasicDodgeConfig.generated.h"

class UAnimMontage;

USTRUCT(BlueprintType)
struct FBasicDodgeConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	bool bEnableDodge = false;

	// Seconds after a dodge before the next may start.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	float DodgeCooldown = 8.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	float MaxRequiredDistanceForDodge = 2000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	float MinRequiredDistanceForDodge = 600.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	TArray<TObjectPtr<UAnimMontage>> RightDirectionInPlaceDodgeMontages;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	TArray<TObjectPtr<UAnimMontage>> RightDirectionFullBodyDodgeMontages;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	TArray<TObjectPtr<UAnimMontage>> LeftDirectionInPlaceDodgeMontages;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	TArray<TObjectPtr<UAnimMontage>> LeftDirectionFullBodyDodgeMontages;

	// Degrees; within this angle of the aggressor's aim a full-body dodge is used.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dodge")
	float HalfAngleToEnableFullBodyDodge = 15.f;
};
