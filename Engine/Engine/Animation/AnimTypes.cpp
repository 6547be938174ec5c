/*
 * Picks an event's name: the plain notify object first, then the state object, then NotifyName.
 */
#include "Animation/AnimTypes.h"

#include "AnimNotifies/AnimNotify.h"
#include "AnimNotifies/AnimNotifyState.h"

FName FAnimNotifyEvent::GetNotifyEventName() const
{
	if (Notify)
	{
		return FName(*Notify->GetNotifyName());
	}
	if (NotifyStateClass)
	{
		return FName(*NotifyStateClass->GetNotifyName());
	}
	return NotifyName;
}
