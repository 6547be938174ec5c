#pragma once

// UFPPThrowingMechanicReceiverComponent: the player's own receiver, used while an enemy grabs and
// throws the player.

#include "CoreMinimal.h"
#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"

#include "FPPThrowingMechanicReceiverComponent.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnReceiverBeginSequence, AActor*, Instigator);

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UFPPThrowingMechanicReceiverComponent : public UThrowingMechanicReceiverComponent
{
	GENERATED_BODY()

public:
	UFPPThrowingMechanicReceiverComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// An enemy took hold of the player.
	UPROPERTY(BlueprintAssignable, Category = "Throwing")
	FOnReceiverBeginSequence OnBeginSequence;

	// Starts a throw sequence by Instigator: remembers when, for the protection that follows.
	void BeginSequence(AActor* Instigator);

	// True while less than AfterThrowProtectionTime has passed since the last throw sequence.
	bool IsThrowProtected() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	float AfterThrowProtectionTime = 0.0f;

private:
	double LastSequenceTime = -1.0;
};
