#pragma once

// UIdleAnimsComponent: plays the owner's idle montages while nothing else plays on its main
// mesh: a random one from the list after a random pause, each once per pass (a shuffle bag). Any
// other montage starting on the anim instance cancels the idle one and stops the cycle, as do
// deactivating the owner and any change of its AI state; activating the owner starts it again.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Components/ActorComponent.h"
#include "TimerManager.h"

#include "IdleAnimsComponent.generated.h"

class AActor;
class UAnimInstance;
class UAnimMontage;

UCLASS(Blueprintable, ClassGroup = "Animation", meta = (BlueprintSpawnableComponent))
class UIdleAnimsComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UIdleAnimsComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Starts a pass: the bag is the whole list again and the first montage waits a random pause.
	UFUNCTION()
	void InitIdleAnims();

	// Stops the cycle and refills the bag; only InitIdleAnims starts it again.
	UFUNCTION(BlueprintCallable, Category = "Animation")
	void StopIdleAnims();

	// Stops the cycle and plays Anim once in its place; the cycle does not resume by itself.
	UFUNCTION(BlueprintCallable, Category = "Animation")
	void OverrideIdleAnim(UAnimMontage* Anim);

	// The montages; at run time the bag of those not yet played in the current pass.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TArray<UAnimMontage*> IdleAnims;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	float MinInterval = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	float MaxInterval = 0.f;

	// Kept for content; this component does not use it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	UAnimMontage* OverrideAnim = nullptr;

	const FTimerHandle& GetIdleAnimsTimer() const { return IdleAnimsTimer; }
	UAnimMontage* GetCurrentIdleAnim() const { return CurrentIdleAnim; }

protected:
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

private:
	UFUNCTION()
	void PlayNextAnimation();

	// A montage started on the anim instance: a foreign one cancels the idle animation.
	UFUNCTION()
	void AnimationInterrupted(UAnimMontage* Montage);

	UFUNCTION()
	void OnOwnerActivated(AActor* Actor);

	UFUNCTION()
	void OnOwnerDeactivated(AActor* Actor);

	void OnAiStateChanged(EAIState OldState, EAIState NewState);

	UAnimInstance* GetAnimInstance() const;
	// The montage's length, 0 when it could not play.
	float PlayIdleMontage(UAnimMontage* Montage);
	float RandomInterval() const;

	FTimerHandle IdleAnimsTimer;

	UPROPERTY(Transient)
	UAnimMontage* CurrentIdleAnim = nullptr;

	// The full list of the pass, copied from IdleAnims by InitIdleAnims.
	UPROPERTY(Transient)
	TArray<UAnimMontage*> SavedIdleAnims;
};
