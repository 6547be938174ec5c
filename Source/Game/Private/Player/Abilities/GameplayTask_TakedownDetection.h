#pragma once

// UGameplayTask_TakedownDetection: watches the takedown places the player's capsule stands in and
// reports, each frame, whether one of them offers an enemy to take down (a hostile, living,
// active pawn inside the place, the nearest first, or the enemy the player holds there).

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "GameplayTask.h"

#include "GameplayTask_TakedownDetection.generated.h"

class AActor;
class ACharacter;
class APawn;
class UDynamicLevelSequenceComponent;
class UFPPThrowerComponent;
class UPrimitiveComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnTakedownDetectionChangedSignature, bool, bDetected);

UCLASS()
class UGameplayTask_TakedownDetection : public UGameplayTask
{
	GENERATED_BODY()

public:
	UGameplayTask_TakedownDetection(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintAssignable, Category = "Takedown")
	FOnTakedownDetectionChangedSignature OnTakedownDetectionChanged;

	void Activate() override;
	void TickTask(float DeltaTime) override;

	UFUNCTION()
	void OnCapsuleBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
	UFUNCTION()
	void OnCapsuleEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	// The first place the player stands in that can be used now, or none.
	UDynamicLevelSequenceComponent* GetFirstUsableSequence() const;
	AActor* GetDetectedTarget() const { return DetectedTarget; }
	const TArray<TObjectPtr<UDynamicLevelSequenceComponent>>& GetCandidateSequences() const { return CandidateSequences; }

	// The sequence component of Actor whose trigger is TriggerComponent.
	static UDynamicLevelSequenceComponent* FindSequenceComponent(const AActor* Actor, const UPrimitiveComponent* TriggerComponent);
	// Someone other than the player is inside the place, or the player holds a grabbed pawn there
	// that is not immune.
	static bool IsUsableForTakedown(const UDynamicLevelSequenceComponent* Sequence, FName InImmunityTag);
	// The enemy to take down in the place, seen from PlayerLocation, or none.
	AActor* FindTakedownTarget(const UDynamicLevelSequenceComponent* Sequence, const FVector& PlayerLocation, FName InImmunityTag) const;

	FName ImmunityTag;

protected:
	void OnDestroy(bool bInOwnerFinished) override;

private:
	// The pawn the player holds in the place, when it is not immune.
	static APawn* GetHeldPawn(const UDynamicLevelSequenceComponent* Sequence, FName InImmunityTag);

	UPROPERTY(Transient)
	TObjectPtr<ACharacter> Character;

	UPROPERTY(Transient)
	TObjectPtr<AActor> DetectedTarget;

	UPROPERTY(Transient)
	TObjectPtr<UFPPThrowerComponent> ThrowerComponent;

	UPROPERTY(Transient)
	TArray<TObjectPtr<UDynamicLevelSequenceComponent>> CandidateSequences;
};
