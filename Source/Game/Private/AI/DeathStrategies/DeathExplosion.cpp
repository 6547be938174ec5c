/*
 * Blows the unit up in a single call. Radial damage and emitters come first, then ragdoll, then
 * the breakable constraints are torn outward from the blast origin, and last the finish event is
 * broadcast. A pawn without a skeletal mesh skips the blast and the tearing but still reaches the
 * ragdoll and the event.
 */
#include "AI/DeathStrategies/DeathExplosion.h"

#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "GameFramework/Controller.h"
#include "Kismet/GameplayStatics.h"
#include "Particles/ParticleSystem.h"
#include "PhysicsEngine/ConstraintInstance.h"
#include "Weapons/Damage/ExplosiveDamageType.h"

UDeathExplosion::UDeathExplosion(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// As this default is an explosive type, victims of the blast can meet the damage condition of
	// UBloodyExplosionDeathStrategy.
	DamageTypeClass = UExplosiveDamageType::StaticClass();
}

void UDeathExplosion::StartDeathProcedure(APawn* Pawn, UHealthComponent* HealthComponent, const FDamageInfo& DamageInfo)
{
	Explode(Pawn, HealthComponent, DamageInfo);
}

void UDeathExplosion::Explode(APawn* Pawn, UHealthComponent* HealthComponent, const FDamageInfo& /*DamageInfo*/)
{
	USkeletalMeshComponent* Mesh = GetComponentByNameOrClass<USkeletalMeshComponent>(Pawn);
	FVector Origin = FVector::ZeroVector;
	if (Mesh != nullptr)
	{
		Origin = ExplosionBones.Num() > 0 ? Mesh->GetBoneLocation(ExplosionBones[0]) : Mesh->GetComponentLocation();
		TArray<AActor*> Affected;
		// A DamageTypeClass that does not derive from UMyDamageType reads as null through this
		// TSubclassOf.
		UGlobalFunctionLibrary::ApplyRadialDamage(Pawn, Origin, DamageParams, TSubclassOf<UMyDamageType>(DamageTypeClass.Get()), {Pawn}, Affected, Pawn,
			Pawn != nullptr ? Pawn->GetController() : nullptr);
		if (ExplosionBones.Num() > 0)
		{
			for (const FName& Bone : ExplosionBones)
			{
				UGameplayStatics::SpawnEmitterAttached(ExplosionParticle, Mesh, Bone, FVector::ZeroVector, FRotator::ZeroRotator, FVector(1.0),
					EAttachLocation::KeepRelativeOffset, true, EPSCPoolMethod::None, true);
			}
		}
		else
		{
			UGameplayStatics::SpawnEmitterAttached(ExplosionParticle, Mesh, NAME_None, FVector::ZeroVector, FRotator::ZeroRotator, FVector(1.0),
				EAttachLocation::KeepRelativeOffset, true, EPSCPoolMethod::None, true);
		}
	}
	UAiHealthComponent* Health = Cast<UAiHealthComponent>(HealthComponent);
	if (Health != nullptr)
	{
		Health->ActivateRagdollLastDamage();
	}
	if (Mesh != nullptr)
	{
		TArray<FName> Bones;
		Mesh->GetBoneNames(Bones);
		for (const FName& Bone : Bones)
		{
			const FConstraintInstance* Constraint = Mesh->FindConstraintInstance(Bone);
			// Joints not set as linearly breakable stay whole, so just the chosen parts come off.
			if (Constraint == nullptr || !Constraint->IsLinearBreakable())
			{
				continue;
			}
			const FVector BoneLocation = Mesh->GetBoneLocation(Bone);
			FVector Direction = BoneLocation - Origin;
			// The push has the same strength at any distance: a bone 30 cm straight above the
			// origin gets (0, 0, 1) times BreakConstraintImpulse. A bone practically at the origin
			// has no usable direction and breaks with almost no push.
			if (Direction.SizeSquared() > 1e-8)
			{
				Direction = Direction.GetSafeNormal(0.0);
			}
			Mesh->BreakConstraint(Direction * BreakConstraintImpulse, BoneLocation, Bone);
		}
	}
	OnDeathStrategyFinished.Broadcast();
}
