#pragma once

// UAbilityTask_PlayMontageAndWait: plays a montage for an ability on its avatar's anim instance
// and tells how the play went: it started blending out (OnBlendOut), finished (OnCompleted), was
// interrupted by another montage or by the ability being cancelled (OnInterrupted), or could not
// play or was cancelled from outside (OnCancelled). The task ends when the montage does; when the
// ability ends first, the montage stops with it unless told otherwise.

#include "CoreMinimal.h"
#include "Abilities/Tasks/AbilityTask.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/ObjectPtr.h"

#include "AbilityTask_PlayMontageAndWait.generated.h"

class UAnimInstance;
class UAnimMontage;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FMontageWaitSimpleDelegate);

UCLASS()
class UAbilityTask_PlayMontageAndWait : public UAbilityTask
{
	GENERATED_BODY()

public:
	UAbilityTask_PlayMontageAndWait(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Ability|Tasks", meta = (DisplayName = "PlayMontageAndWait"))
	static UAbilityTask_PlayMontageAndWait* CreatePlayMontageAndWaitProxy(UGameplayAbility* OwningAbility, FName TaskInstanceName,
		UAnimMontage* MontageToPlay, float Rate = 1.f, FName StartSection = NAME_None, bool bStopWhenAbilityEnds = true,
		float AnimRootMotionTranslationScale = 1.f, float StartTimeSeconds = 0.f);

	void ExternalCancel() override;

	UPROPERTY(BlueprintAssignable)
	FMontageWaitSimpleDelegate OnCompleted;

	UPROPERTY(BlueprintAssignable)
	FMontageWaitSimpleDelegate OnBlendOut;

	UPROPERTY(BlueprintAssignable)
	FMontageWaitSimpleDelegate OnInterrupted;

	UPROPERTY(BlueprintAssignable)
	FMontageWaitSimpleDelegate OnCancelled;

	UAnimMontage* GetMontageToPlay() const { return MontageToPlay; }

	void Activate() override;

protected:
	void OnDestroy(bool bInOwnerFinished) override;

	void OnMontageBlendingOut(UAnimMontage* Montage, bool bInterrupted);
	void OnMontageEnded(UAnimMontage* Montage, bool bInterrupted);
	void OnGameplayAbilityCancelled();
	// Stops the montage when it is still the ability's, without hearing its end; true when it did.
	bool StopPlayingMontage();

	UPROPERTY()
	TObjectPtr<UAnimMontage> MontageToPlay;

	float Rate = 1.f;
	FName StartSection;
	float AnimRootMotionTranslationScale = 1.f;
	float StartTimeSeconds = 0.f;
	bool bStopWhenAbilityEnds = true;

private:
	// The anim instance the ability's avatar runs now.
	UAnimInstance* GetAnimInstance() const;

	FDelegateHandle CancelledHandle;
	bool bPlayedMontage = false;
};
