/*
 * Calls notifies and notify states directly, building for each call the event that playback would
 * otherwise supply. Fire and Begin store a new event and pass a reference to it; Begin also
 * records it as open, so that Tick and End hand the state that same event.
 */
#include "AnimNotifies/AnimNotifyDriver.h"

#include "AnimNotifies/AnimNotify.h"
#include "AnimNotifies/AnimNotifyState.h"
#include "Animation/AnimSequenceBase.h"

FAnimNotifyDriver::FAnimNotifyDriver(USkeletalMeshComponent* InMesh, UAnimSequenceBase* InAnimation)
	: Mesh(InMesh)
	, Animation(InAnimation)
{
}

FAnimNotifyEvent& FAnimNotifyDriver::AddEvent(float TriggerTime, float Duration)
{
	FAnimNotifyEvent& Event = *Events.Add_GetRef(MakeUnique<FAnimNotifyEvent>());
	Event.TriggerTime = TriggerTime;
	Event.Duration = Duration;
	return Event;
}

FAnimNotifyEventReference FAnimNotifyDriver::MakeReference(const FAnimNotifyEvent& Event) const
{
	return FAnimNotifyEventReference(&Event, Animation);
}

void FAnimNotifyDriver::Fire(UAnimNotify* Notify, float TriggerTime)
{
	if (!Notify)
	{
		return;
	}
	FAnimNotifyEvent& Event = AddEvent(TriggerTime, 0.f);
	Event.Notify = Notify;
	Event.NotifyName = FName(*Notify->GetNotifyName());
	Notify->Notify(Mesh, Animation, MakeReference(Event));
}

void FAnimNotifyDriver::Begin(UAnimNotifyState* State, float TriggerTime, float Duration)
{
	if (!State)
	{
		return;
	}
	FAnimNotifyEvent& Event = AddEvent(TriggerTime, Duration);
	Event.NotifyStateClass = State;
	Event.NotifyName = FName(*State->GetNotifyName());
	// Recorded before the callback, so a Tick or End made from inside NotifyBegin finds the window
	// open. Beginning an open state again replaces its entry.
	OpenStates.Add(State, &Event);
	State->NotifyBegin(Mesh, Animation, Event.GetDuration(), MakeReference(Event));
}

void FAnimNotifyDriver::Tick(UAnimNotifyState* State, float DeltaSeconds)
{
	// A null state finds nothing here, since Begin never records one.
	if (FAnimNotifyEvent** Open = OpenStates.Find(State))
	{
		State->NotifyTick(Mesh, Animation, DeltaSeconds, MakeReference(**Open));
	}
}

void FAnimNotifyDriver::End(UAnimNotifyState* State)
{
	if (!State)
	{
		return;
	}
	FAnimNotifyEvent* Event = nullptr;
	// The entry is removed before NotifyEnd runs, so a second End takes this branch and reports a
	// fresh event with time and duration 0.
	if (!OpenStates.RemoveAndCopyValue(State, Event))
	{
		Event = &AddEvent(0.f, 0.f);
		Event->NotifyStateClass = State;
		Event->NotifyName = FName(*State->GetNotifyName());
	}
	State->NotifyEnd(Mesh, Animation, MakeReference(*Event));
}

void FAnimNotifyDriver::Window(UAnimNotifyState* State, float TriggerTime, float Duration)
{
	Begin(State, TriggerTime, Duration);
	End(State);
}
