/*
 * Gives each test actor its component as a default subobject, and implements the montage recorder
 * and the scripted state answer. The recorder's handlers append to separate lists, each in call
 * order.
 */
#include "IdleAnimsTestTypes.h"

#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/Animation/BaseAnimSharingComponent.h"
#include "Characters/Components/Animation/IdleAnimsComponent.h"
#include "Engine/World.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

AIdleAnimsTestController::AIdleAnimsTestController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	States = CreateDefaultSubobject<UAIStatesComponent>(TEXT("AIStates"));
}

AIdleAnimsTestCharacter::AIdleAnimsTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AIControllerClass = AIdleAnimsTestController::StaticClass();
	IdleAnims = CreateDefaultSubobject<UIdleAnimsComponent>(TEXT("IdleAnims"));
}

ASharingTestCharacter::ASharingTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Sharing = CreateDefaultSubobject<UBaseAnimSharingComponent>(TEXT("Sharing"));
}

ACrowdSharingTestCharacter::ACrowdSharingTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Sharing = CreateDefaultSubobject<UBaseAnimSharingComponent>(TEXT("Sharing"));
}

void UMontageStartRecorder::HandleMontageStarted(UAnimMontage* Montage)
{
	// Without a World the time is recorded as 0.0, so set World before relying on times.
	Starts.Add({Montage, World != nullptr ? World->GetTimeSeconds() : 0.0});
}

void UMontageStartRecorder::HandleMontageEnded(UAnimMontage* Montage, bool /*bInterrupted*/)
{
	Ends.Add({Montage, World != nullptr ? World->GetTimeSeconds() : 0.0});
}

void AnswerSharedStateFromOwner()
{
	UClass* Class = UBaseAnimSharingComponent::StaticClass();
	// The handler is set on the class, not on one component, and reads the owner at call time, so
	// later changes to SharedState are seen.
	Class->SetFunctionHandler(TEXT("GetAnimationState"), [Class](UObject* Context, void* Parms)
	{
		// ACrowdSharingTestCharacter has the component too but fails this cast, so its answer is
		// 0.
		const ASharingTestCharacter* Owner = Cast<ASharingTestCharacter>(CastChecked<UActorComponent>(Context)->GetOwner());
		// The function's return property tells where in Parms the answer byte goes.
		UFunction* Function = Class->FindFunctionByName(TEXT("GetAnimationState"));
		*Function->GetReturnProperty()->ContainerPtrToValuePtr<uint8>(Parms) = Owner != nullptr ? Owner->SharedState : 0;
	});
}
