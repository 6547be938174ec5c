#include "AI/PawnFunctionLibrary.h"

#include "AI/AITalkManager.h"
#include "AI/GameTeamAttitudeSolver.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/BaseCharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Pawn.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISense_Sight.h"
#include "AI/AIAggressiveActivityManager.h"
#include "AI/AIManager.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "Engine/World.h"

void UPawnFunctionLibrary::InstantCleanBody(APawn* Pawn)
{
	if (IsValid(Pawn))
	{
		Pawn->Destroy();
	}
}

USkeletalMeshComponent* UPawnFunctionLibrary::GetMainMesh(const AActor* Actor)
{
	if (!IsValid(Actor))
	{
		return nullptr;
	}
	if (const ABaseCharacter* Character = Cast<ABaseCharacter>(Actor))
	{
		return Character->GetCharacterMesh();
	}
	return Actor->FindComponentByClass<USkeletalMeshComponent>();
}

UAnimInstance* UPawnFunctionLibrary::GetAnimInstance(const AActor* Actor)
{
	const USkeletalMeshComponent* Mesh = GetMainMesh(Actor);
	return Mesh ? Mesh->GetAnimInstance() : nullptr;
}

ULookAtComponent* UPawnFunctionLibrary::GetMainLookAtComponent(const AActor* Actor)
{
	if (!IsValid(Actor))
	{
		return nullptr;
	}
	TArray<ULookAtComponent*> LookAts;
	Actor->GetComponents<ULookAtComponent>(LookAts);
	for (ULookAtComponent* LookAt : LookAts)
	{
		if (LookAt->GetFName() == FName(TEXT("LookAtComponent")))
		{
			return LookAt;
		}
	}
	return LookAts.Num() > 0 ? LookAts[0] : nullptr;
}

float UPawnFunctionLibrary::PlayAnimMontage(AActor* Actor, UAnimMontage* Montage, float PlayRate, FName StartSection)
{
	UAnimInstance* AnimInstance = GetAnimInstance(Actor);
	if (!AnimInstance || !Montage)
	{
		return 0.f;
	}
	const float Length = AnimInstance->Montage_Play(Montage, PlayRate);
	if (Length > 0.f && StartSection != NAME_None)
	{
		AnimInstance->Montage_JumpToSection(StartSection, Montage);
	}
	return Length;
}

void UPawnFunctionLibrary::StopAnimMontage(AActor* Actor, UAnimMontage* Montage, float BlendOutTime)
{
	if (UAnimInstance* AnimInstance = GetAnimInstance(Actor))
	{
		AnimInstance->Montage_Stop(BlendOutTime, Montage);
	}
}

void UPawnFunctionLibrary::DestroyActorAndChildren(AActor* Actor)
{
	if (!IsValid(Actor))
	{
		return;
	}
	TArray<AActor*> Attached;
	Actor->GetAttachedActors(Attached);
	for (AActor* Child : Attached)
	{
		DestroyActorAndChildren(Child);
	}
	Actor->Destroy();
}

void UPawnFunctionLibrary::SetActorAndChildrenHiddenInGame(AActor* Actor, bool bHidden, bool bAlsoCollision)
{
	if (!IsValid(Actor))
	{
		return;
	}
	Actor->SetActorHiddenInGame(bHidden);
	TArray<AActor*> Attached;
	Actor->GetAttachedActors(Attached);
	for (AActor* Child : Attached)
	{
		SetActorAndChildrenHiddenInGame(Child, bHidden, false);
	}
	if (bAlsoCollision)
	{
		Actor->SetActorEnableCollision(!bHidden);
	}
}

ETeamAttitude::Type UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(const APawn* Pawn, const AActor* Target)
{
	return GameTeamAttitudeSolver(FGenericTeamId::GetTeamIdentifier(Pawn), FGenericTeamId::GetTeamIdentifier(Target));
}

void UPawnFunctionLibrary::SetSightStimulusSource(AActor& Actor, bool bRegistered)
{
	UAIPerceptionSystem* Perception = UAIPerceptionSystem::GetCurrent(&Actor);
	if (!Perception)
	{
		return;
	}
	if (!bRegistered)
	{
		Perception->UnregisterSource(Actor, UAISense_Sight::StaticClass());
		return;
	}
	if (!Perception->GetSenseInstance<UAISense_Sight>())
	{
		Perception->RegisterSenseClass(UAISense_Sight::StaticClass());
	}
	Perception->RegisterSourceForSenseClass(UAISense_Sight::StaticClass(), Actor);
}

UAITalkManager* UPawnFunctionLibrary::GetAITalkManager(const UObject* WorldContextObject)
{
	const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	return UWorld::GetSubsystem<UAITalkManager>(World);
}

void UPawnFunctionLibrary::MakeNoise(AActor* Context, float Loudness, APawn* NoiseInstigator, FVector NoiseLocation, float MaxRange, FName Tag, bool /*bRadarWave*/)
{
	if (Context)
	{
		Context->MakeNoise(Loudness, NoiseInstigator, NoiseLocation, MaxRange, Tag);
	}
}


UAIComponent* UPawnFunctionLibrary::FindAIComponent(const AActor* Pawn)
{
	return Pawn ? Pawn->FindComponentByClass<UAIComponent>() : nullptr;
}


UAIAggressiveActivityManager* UPawnFunctionLibrary::GetAIAggressiveActivityManager(const UObject* WorldContextObject)
{
	const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	const AAIManager* Manager = GameMode ? GameMode->AIManager.Get() : nullptr;
	return Manager ? Manager->AIAggressiveActivityManager.Get() : nullptr;
}

bool UPawnFunctionLibrary::IsNoWeaponEnabled(const APawn* Pawn)
{
	const UWeaponComponent* Weapons = Pawn ? Pawn->FindComponentByClass<UWeaponComponent>() : nullptr;
	return Weapons && Weapons->IsNoWeaponModeEnabled();
}
