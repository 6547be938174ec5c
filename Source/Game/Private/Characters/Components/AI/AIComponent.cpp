#include "Characters/Components/AI/AIComponent.h"

#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "GameFramework/Character.h"

UAIComponent::UAIComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UAIComponent::SetAttitude(EAIAttitude NewAttitude)
{
	if (AIParams.Attitude == NewAttitude)
	{
		return;
	}
	AIParams.Attitude = NewAttitude;
	OnAttitudeChanged.Broadcast(NewAttitude);
}


void UAIComponent::SetStance(EStance NewStance)
{
	Stance = NewStance;
	const ACharacter* Character = Cast<ACharacter>(GetOwner());
	if (UAIMovementComponent* Movement = Character ? Cast<UAIMovementComponent>(Character->GetCharacterMovement()) : nullptr)
	{
		Movement->Stance = NewStance;
	}
}
