/*
 * Registers the owner with the world's animation sharing manager at begin play and takes it out
 * again at end play. The manager pointer is the link between the two: when it stayed null, nothing
 * was registered and nothing is undone.
 */
#include "Characters/Components/Animation/BaseAnimSharingComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "AnimationSharingManager.h"
#include "AnimationSharingSetup.h"
#include "Animation/AnimInstance.h"
#include "Components/SkeletalMeshComponent.h"

UBaseAnimSharingComponent::UBaseAnimSharingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBaseAnimSharingComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	if (USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Owner))
	{
		UClass* AnimClass = AnimSharingBlueprint.Get();
		// A class that is not loaded, or is no anim instance class, becomes null.
		Mesh->SetAnimInstanceClass(AnimClass != nullptr && AnimClass->IsChildOf(UAnimInstance::StaticClass()) ? AnimClass : nullptr);
	}
	if (AnimSharingSetup != nullptr)
	{
		AnimSharingManager = UAnimationSharingManager::GetAnimationSharingManager(this);
		// The manager is shared by the world, so another component may have made it already; only
		// the first one creates it.
		if (AnimSharingManager == nullptr)
		{
			UAnimationSharingManager::CreateAnimationSharingManager(this, AnimSharingSetup);
			AnimSharingManager = UAnimationSharingManager::GetAnimationSharingManager(this);
		}
	}
	if (AnimSharingManager != nullptr)
	{
		// The shared pose needs nothing from the owner when its state changes.
		AnimSharingManager->RegisterActor(Owner, FUpdateActorHandle::CreateLambda([](int32) {}));
	}
}

void UBaseAnimSharingComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (AnimSharingManager != nullptr)
	{
		AnimSharingManager->UnregisterActor(GetOwner());
	}
	Super::EndPlay(EndPlayReason);
}
