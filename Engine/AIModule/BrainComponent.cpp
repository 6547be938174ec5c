/*
 * Links a brain to its controller and blackboard and delivers messages to it. Registration finds
 * the owner, then initialisation looks for a blackboard beside it.
 */
#include "BrainComponent.h"

#include "AIController.h"
#include "BehaviorTree/BlackboardComponent.h"

const FName UBrainComponent::AIMessage_MoveFinished(TEXT("MoveFinished"));
const FName UBrainComponent::AIMessage_RepathFailed(TEXT("RepathFailed"));

void FAIMessage::Send(AAIController* Controller, const FAIMessage& Message)
{
	if (Controller != nullptr)
	{
		if (UBrainComponent* Brain = Controller->GetBrainComponent())
		{
			Brain->HandleMessage(Message);
		}
	}
}

UBrainComponent::UBrainComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Without this flag the engine skips InitializeComponent, and the blackboard lookup with it.
	bWantsInitializeComponent = true;
}

void UBrainComponent::OnRegister()
{
	Super::OnRegister();
	// Null when the owner is not an AI controller.
	AIOwner = Cast<AAIController>(GetOwner());
}

void UBrainComponent::InitializeComponent()
{
	Super::InitializeComponent();
	// A blackboard cached earlier is kept.
	if (BlackboardComp == nullptr && GetOwner() != nullptr)
	{
		CacheBlackboardComponent(GetOwner()->FindComponentByClass<UBlackboardComponent>());
	}
}

void UBrainComponent::CacheBlackboardComponent(UBlackboardComponent* BBComp)
{
	BlackboardComp = BBComp;
	if (BBComp != nullptr)
	{
		// The link goes both ways: the blackboard learns its brain too.
		BBComp->CacheBrainComponent(*this);
	}
}

EAILogicResuming::Type UBrainComponent::ResumeLogic(const FString& /*Reason*/)
{
	bIsPaused = false;
	return EAILogicResuming::Continue;
}
