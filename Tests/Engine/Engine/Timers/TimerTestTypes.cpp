#include "TimerTestTypes.h"

#include "UObject/Package.h"

void UTimerTestTarget::OnTimer()
{
	++TimerCalls;
}

void UTimerTestTarget::OnTimerConst() const
{
	++ConstTimerCalls;
}

void UTimerTestTarget::OnDynamicTimer()
{
	++DynamicCalls;
}

void UTimerTestTarget::OnLatentDone(int32 Linkage)
{
	Linkages.Add(Linkage);
}

void UTimerTestTarget::OnLatentNoParams()
{
	++NoParamCalls;
}

void UTimerTestTarget::OnLatentWrongParams(const FString& /*Text*/)
{
	++WrongParamCalls;
}

UTimerTestAsyncAction* UTimerTestAsyncAction::StartTestAction(const UObject* WorldContextObject)
{
	UTimerTestAsyncAction* Action = NewObject<UTimerTestAsyncAction>(GetTransientPackage());
	Action->RegisterWithGameInstance(WorldContextObject);
	return Action;
}

void UTimerTestAsyncAction::Activate()
{
	++ActivateCalls;
}

void UTimerTestAsyncAction::Complete()
{
	bCompleted = true;
	SetReadyToDestroy();
}
