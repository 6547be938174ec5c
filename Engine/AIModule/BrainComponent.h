#pragma once

// UBrainComponent: what makes an AI controller think. Its subclass (the behaviour tree
// component) runs the logic; the brain holds the blackboard and hears the controller's messages
// (a move finished, say) so latent work can finish on them.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BrainComponent.generated.h"

class AAIController;
class UBlackboardComponent;
class UBrainComponent;

namespace EAILogicResuming
{
enum Type
{
	Continue,
	// Logic was restarted or stopped while paused: the resume brings nothing back.
	RestartedInstead
};
}

// A message for the brain: a name, the request it answers and whether it went well.
struct FAIMessage
{
	FName MessageName;
	TWeakObjectPtr<UObject> Sender;
	uint32 RequestID = 0;
	bool bSuccess = true;

	FAIMessage() = default;
	FAIMessage(FName InMessage, UObject* InSender, uint32 InRequestID, bool bInSuccess)
		: MessageName(InMessage)
		, Sender(InSender)
		, RequestID(InRequestID)
		, bSuccess(bInSuccess)
	{
	}

	// Hands Message to the brain of Controller, if it has one.
	static void Send(AAIController* Controller, const FAIMessage& Message);
};

UCLASS(Abstract, ClassGroup = AI)
class UBrainComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	// Sent when a move of the controller's path following ends.
	static const FName AIMessage_MoveFinished;
	// Sent when a move request could not start.
	static const FName AIMessage_RepathFailed;

	UBrainComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void OnRegister() override;

	virtual void StartLogic() {}
	virtual void RestartLogic() {}
	virtual void StopLogic(const FString& /*Reason*/) {}
	// Stops the logic for good (the controller lost its pawn).
	virtual void Cleanup() {}
	virtual void PauseLogic(const FString& /*Reason*/) { bIsPaused = true; }
	virtual EAILogicResuming::Type ResumeLogic(const FString& Reason);

	virtual bool IsRunning() const { return false; }
	virtual bool IsPaused() const { return bIsPaused; }

	// Passes the message to whoever waits for it.
	virtual void HandleMessage(const FAIMessage& /*Message*/) {}

	UBlackboardComponent* GetBlackboardComponent() const { return BlackboardComp; }
	void CacheBlackboardComponent(UBlackboardComponent* BBComp);
	AAIController* GetAIOwner() const { return AIOwner; }

protected:
	UPROPERTY(Transient)
	TObjectPtr<UBlackboardComponent> BlackboardComp;

	UPROPERTY(Transient)
	TObjectPtr<AAIController> AIOwner;

	bool bIsPaused = false;
};
