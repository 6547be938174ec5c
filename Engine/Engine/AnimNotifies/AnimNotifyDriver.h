#pragma once

// FAnimNotifyDriver: fires notifies and notify states outside animation playback, the way an
// animation preview or a tool reaches them: one mesh and one animation, each call with the
// event's trigger time (and a state's duration), so the notify sees the same event reference a
// playing montage would give it. The events it builds live as long as the driver.

#include "CoreMinimal.h"
#include "Animation/AnimTypes.h"
#include "Templates/UniquePtr.h"

class UAnimNotify;
class UAnimNotifyState;
class UAnimSequenceBase;
class USkeletalMeshComponent;

class FAnimNotifyDriver
{
public:
	FAnimNotifyDriver(USkeletalMeshComponent* InMesh, UAnimSequenceBase* InAnimation);

	// The notify's Notify, as reached at TriggerTime seconds of the animation.
	void Fire(UAnimNotify* Notify, float TriggerTime = 0.f);

	// The state's window opens at TriggerTime for Duration seconds (NotifyBegin with Duration).
	void Begin(UAnimNotifyState* State, float TriggerTime = 0.f, float Duration = 1.f);
	// NotifyTick of an open window; nothing for a state that is not open.
	void Tick(UAnimNotifyState* State, float DeltaSeconds);
	// NotifyEnd; a state that was never begun ends with an event of its own (an end on its own
	// is what a notify sees when playback starts inside the window).
	void End(UAnimNotifyState* State);

	// Begin, then End: the whole window in one step.
	void Window(UAnimNotifyState* State, float TriggerTime = 0.f, float Duration = 1.f);

	void SetAnimation(UAnimSequenceBase* InAnimation) { Animation = InAnimation; }

private:
	FAnimNotifyEvent& AddEvent(float TriggerTime, float Duration);
	FAnimNotifyEventReference MakeReference(const FAnimNotifyEvent& Event) const;

	USkeletalMeshComponent* Mesh = nullptr;
	UAnimSequenceBase* Animation = nullptr;
	// Stable addresses: the references handed out point at these.
	TArray<TUniquePtr<FAnimNotifyEvent>> Events;
	TMap<UAnimNotifyState*, FAnimNotifyEvent*> OpenStates;
};
