#include "Characters/Components/AI/LookAtComponent.h"

#include "GameFramework/Actor.h"

ULookAtComponent::ULookAtComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ULookAtComponent::LookAt(AActor* Target)
{
	LookAtTarget = Target;
	bLookAtEnabled = true;
}

void ULookAtComponent::StopLookAt()
{
	LookAtTarget.Reset();
}

bool ULookAtComponent::IsLookingAtSomething() const
{
	return bLookAtEnabled && LookAtTarget.IsValid();
}

void ULookAtComponent::StartExternalRotationHandle(const FRotator& NewActorRotation)
{
	bLookAtEnabled = false;
	OnExternalRotationHandle.Broadcast(this, NewActorRotation);
}

void ULookAtComponent::EnableLookAt()
{
	bLookAtEnabled = true;
}
