#pragma once

// USimpleAnimationThrowingStrategy: an AI thrower plays one montage whose notifies drive the
// throw.

#include "CoreMinimal.h"
#include "Interaction/Throwing/ThrowingStrategy.h"

#include "SimpleAnimationThrowingStrategy.generated.h"

class UAnimMontage;

UCLASS(Blueprintable)
class USimpleAnimationThrowingStrategy : public UThrowingStrategy
{
	GENERATED_BODY()

public:
	USimpleAnimationThrowingStrategy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The montage's whole play length; 0 without a montage.
	float GetThrowAnimationLength() const override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	TObjectPtr<UAnimMontage> InstigatorAnimation = nullptr;

	// Seconds the thrower cools down once the receiver flies.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	float CooldownAfterThrow = 5.f;
};
