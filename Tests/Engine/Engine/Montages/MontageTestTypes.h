#pragma once

// Notifies, a notify state and an anim instance that write what happens to them into one shared
// log, with the world time it happened at, so tests can check the order and timing of events.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"
#include "AnimNotifies/AnimNotifyState.h"
#include "Animation/AnimInstance.h"

#include "MontageTestTypes.generated.h"

struct FMontageTestEntry
{
	FString What;
	double Time = 0.0;
};

namespace MontageTestLog
{
TArray<FMontageTestEntry>& Get();
void Add(const UObject* WorldContext, const FString& What);
// Entries whose text starts with Prefix, in order.
TArray<FString> Filter(const TCHAR* Prefix);
// Time of the first entry equal to What; negative when absent.
double TimeOf(const TCHAR* What);
}

UCLASS()
class UMontageTestNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

	UPROPERTY(EditAnywhere, Category = "Test")
	FString Tag;

	// What the last call received.
	const UAnimSequenceBase* LastAnimation = nullptr;
	float LastTriggerTime = -1.f;
};

// Jumps the notifying mesh's current montage to TargetSection.
UCLASS()
class UMontageTestJumpNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

	UPROPERTY(EditAnywhere, Category = "Test")
	FName TargetSection;
};

UCLASS()
class UMontageTestNotifyState : public UAnimNotifyState
{
	GENERATED_BODY()

public:
	void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference) override;
	void NotifyTick(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float FrameDeltaTime, const FAnimNotifyEventReference& EventReference) override;
	void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

	UPROPERTY(EditAnywhere, Category = "Test")
	FString Tag;

	int32 Ticks = 0;
	// What the last begin received.
	const UAnimSequenceBase* LastAnimation = nullptr;
	float LastTriggerTime = -1.f;
};

UCLASS()
class UMontageTestAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	void NativeInitializeAnimation() override;
	void NativeUpdateAnimation(float DeltaSeconds) override;

	UFUNCTION()
	void HandleStarted(UAnimMontage* Montage);
	UFUNCTION()
	void HandleBlendingOut(UAnimMontage* Montage, bool bInterrupted);
	UFUNCTION()
	void HandleEnded(UAnimMontage* Montage, bool bInterrupted);

	// Name-only notifies call these by name.
	UFUNCTION()
	void AnimNotify_Footstep();
	UFUNCTION()
	void AnimNotify_Early();
	UFUNCTION()
	void AnimNotify_Skipped();
	UFUNCTION()
	void AnimNotify_Late();

	// Code-driven curve added every update.
	float CodeCurveValue = 0.f;
};
