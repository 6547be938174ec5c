// The frozen death: the freezing damage it answers to, the merged ice body under its overlay, the
// halt part-way through the montage or the slowdown, the hidden statue with its field, and the
// shatter by a fast hit, by damage, in the air or fainted, once only.

#include "AIDeathStrategyTestTypes.h"
#include "AIHealthTestTypes.h"

#include "AI/DeathStrategies/FrozenDeathStrategy.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Content/ContentLoader.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "EngineUtils.h"
#include "FieldSystemActor.h"
#include "GeometryCollection.h"
#include "GeometryCollectionComponent.h"
#include "Interaction/FrozenActor.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "NiagaraComponent.h"
#include "NiagaraSystem.h"

#include <gtest/gtest.h>

namespace AiFrozenDeathTestsPrivate
{
// A victim and a hostile shooter 600 cm away, with blank assets that serve only to be recognised
// again on the body and on the statue. Start puts the frozen death on the victim, and the statue,
// the fields and the ice value are then read from the world and the strategy. Start has to come
// before IceValue, which uses the strategy's overlay.
struct FFrozen
{
	FFrozen()
	{
		FMath::RandInit(7304);
		Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
		Shooter = Scene.SpawnAI(FVector(600.0, 0.0, 100.0), AIHealthTestTeams::Player);
		if (Victim == nullptr || Shooter == nullptr)
		{
			return;
		}
		Health = Victim->HealthComponent;
		Scene.Step();
		Overlay = NewObject<UMaterial>(GetTransientPackage());
		Ice = NewObject<UMaterial>(GetTransientPackage());
		Rest = NewObject<UGeometryCollection>(GetTransientPackage());
		// This material is what the statue is expected to show in its slot 0, so it must be in the
		// collection before the strategy hands that over.
		Rest->Materials = {Ice};
		Effect = NewObject<UNiagaraSystem>(GetTransientPackage());
	}

	UFrozenDeathStrategy* Start(float MontageLength, TFunction<void(UFrozenDeathStrategy&)> Configure = nullptr)
	{
		Strategy = NewObject<UFrozenDeathStrategy>(Health);
		Strategy->FrozenActorClass = AAIDeathTestStatue::StaticClass();
		Strategy->FreezingOverlayMaterial = Overlay;
		Strategy->FreezingNiagaraEffect = Effect;
		// A length of 0 leaves out the montage and with it the rest collection, as the two are
		// configured as a pair.
		if (MontageLength > 0.f)
		{
			Montage = Scene.MakeMontage(MontageLength);
			Strategy->DefaultFreezingMontages = {FFreezeMontageAndRest{Montage, Rest}};
		}
		// This runs after the defaults above, so a test can replace each of them.
		if (Configure)
		{
			Configure(*Strategy);
		}
		Counter = NewObject<UAIDeathStrategyFinishCounter>();
		Counter->Listen(*Strategy);
		FDamageInfo Hit;
		Hit.DamageCauser = Shooter;
		Strategy->OnStartDeathProcedure(Victim, Health, Hit);
		// The health component ticks it from now on, as it does the strategy it starts itself.
		Health->TickableDeathStrategy = Strategy;
		return Strategy;
	}

	void Run(int32 Frames) { Scene.Step(Frames); }

	// Gives the first statue found, or null while there is none. This suits these tests, as each
	// scene freezes one body.
	AFrozenActor* Statue() const
	{
		for (TActorIterator<AFrozenActor> It(Scene.GetWorld()); It; ++It)
		{
			return *It;
		}
		return nullptr;
	}

	// The statue may bring field actors of its own, so the tests take this count before a shatter
	// and compare the difference, not the total.
	int32 CountFields() const
	{
		int32 Count = 0;
		for (TActorIterator<AFieldSystemActor> It(Scene.GetWorld()); It; ++It)
		{
			++Count;
		}
		return Count;
	}

	float IceValue() const { return Strategy->OverlayDynamicMaterial->K2_GetScalarParameterValue(FName(TEXT("Ice"))); }

	FAIHealthScene Scene;
	AAIHealthTestCharacter* Victim = nullptr;
	AAIHealthTestCharacter* Shooter = nullptr;
	UAiHealthComponent* Health = nullptr;
	UMaterial* Overlay = nullptr;
	UMaterial* Ice = nullptr;
	UGeometryCollection* Rest = nullptr;
	UNiagaraSystem* Effect = nullptr;
	UAnimMontage* Montage = nullptr;
	UFrozenDeathStrategy* Strategy = nullptr;
	UAIDeathStrategyFinishCounter* Counter = nullptr;
};
}

TEST(AiFrozenDeath, OnlyTheConfiguredFreezingDamageFreezes)
{
	FAIHealthScene Scene;
	// The check is called without a pawn, so the damage type alone has to decide.
	UFrozenDeathStrategy* Check = NewObject<UFrozenDeathStrategy>();
	struct FCase
	{
		const char* Name;
		UClass* Configured;
		const UDamageType* Hit;
		bool bExpected;
	};
	// The match goes one way: a type derived from the configured one freezes, its parent does not.
	// A plain engine type never does, even where the hit is exactly the configured class.
	const FCase Cases[] = {
		{"nothing configured", nullptr, GetDefault<UAIDeathTestFreezingDamage>(), false},
		{"an engine damage type configured", UDamageType::StaticClass(), GetDefault<UDamageType>(), false},
		{"the freezing damage", UAIDeathTestFreezingDamage::StaticClass(), GetDefault<UAIDeathTestFreezingDamage>(), true},
		{"a stronger freeze", UAIDeathTestFreezingDamage::StaticClass(), GetDefault<UAIDeathTestStrongFreezingDamage>(), true},
		{"another game damage", UAIDeathTestStrongFreezingDamage::StaticClass(), GetDefault<UAIDeathTestFreezingDamage>(), false},
		{"no damage type", UAIDeathTestFreezingDamage::StaticClass(), nullptr, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Check->FrozenDamageType = Case.Configured;
		FDamageInfo Hit;
		Hit.DamageType = Case.Hit;
		EXPECT_EQ(Check->CheckIfCanExecuteDeathStrategy(nullptr, Hit), Case.bExpected);
	}
}

TEST(AiFrozenDeath, TheBodyHaltsAtItsMontageShareAndTheHiddenStatueShattersWhereShot)
{
	using namespace AiFrozenDeathTestsPrivate;
	FFrozen Frozen;
	ASSERT_NE(Frozen.Victim, nullptr) << *Frozen.Scene.World.GetError();
	USkeletalMeshComponent* Mesh = Frozen.Victim->GetMesh();
	UFrozenDeathStrategy* Strategy = Frozen.Start(2.f);

	EXPECT_TRUE(Strategy->IsMontageMode());
	EXPECT_FLOAT_EQ(Strategy->FreezingDuration, 1.5f) << "three quarters of a two-second montage";
	EXPECT_EQ(Mesh->GetAnimInstance()->GetCurrentActiveMontage(), Frozen.Montage);
	ASSERT_NE(Strategy->OverlayDynamicMaterial, nullptr);
	EXPECT_EQ(Mesh->GetOverlayMaterial(), Strategy->OverlayDynamicMaterial);
	EXPECT_EQ(Strategy->OverlayDynamicMaterial->GetOuter(), Frozen.Victim);
	EXPECT_EQ(Frozen.Statue(), nullptr) << "the statue comes on the next tick";

	// The statue is spawned by a tick and not by the start, so one frame has to run before it can
	// be found.
	Frozen.Run(1);
	AFrozenActor* Statue = Frozen.Statue();
	ASSERT_NE(Statue, nullptr);
	EXPECT_TRUE(Statue->IsHidden());
	EXPECT_EQ(Statue->GetActorLocation(), Frozen.Victim->GetActorLocation());
	EXPECT_EQ(Statue->FrozenMesh->GetRestCollection(), Frozen.Rest) << "set before its components registered";
	EXPECT_EQ(Statue->FrozenMesh->GetMaterial(0), Frozen.Ice);
	ASSERT_EQ(Statue->FrozenMesh->InitializationFields.Num(), 1);
	EXPECT_NE(Statue->FrozenMesh->InitializationFields[0], nullptr);
	UNiagaraComponent* Freezing = Statue->GetFreezingEffect();
	ASSERT_NE(Freezing, nullptr);
	EXPECT_EQ(Freezing->GetAttachParent(), Mesh);

	Frozen.Scene.AdvanceSeconds(1.3);
	Frozen.Run(1);
	EXPECT_FLOAT_EQ(Frozen.Victim->CustomTimeDilation, 1.f) << "the montage runs at full speed until the halt";
	EXPECT_FALSE(Strategy->IsFreezingDone());
	// The ice value grows with the share of the freezing time gone by: 1.3 of 1.5 s is about 0.87.
	// The margin of 0.05 stands for 0.075 s, which covers the extra single frames.
	EXPECT_NEAR(Frozen.IceValue(), 1.3f / 1.5f, 0.05f);
	// At 60 frames a second these 20 frames add a third of a second to the 1.3 s, which takes the
	// strategy past its halt at 1.5 s.
	Frozen.Run(20);
	EXPECT_FLOAT_EQ(Frozen.Victim->CustomTimeDilation, 0.f);
	EXPECT_TRUE(Mesh->bPauseAnims);
	EXPECT_FALSE(Frozen.Health->bActivateRagdollOnForceDeath);
	EXPECT_FALSE(Frozen.Health->bCanBeFainted);
	EXPECT_EQ(Frozen.Counter->Finishes, 1);
	EXPECT_FALSE(Strategy->IsRunning());
	EXPECT_FALSE(Statue->IsShattered()) << "the frozen body waits as it is";

	const int32 FieldsBefore = Frozen.CountFields();
	FHitResult Hit;
	// The shot lands at a height of 150 while the statue stands at the victim's place, so a field
	// at this point shows that the hit decided where it breaks.
	Hit.ImpactPoint = FVector(0.0, 0.0, 150.0);
	Hit.Location = Hit.ImpactPoint;
	UGameplayStatics::ApplyPointDamage(Frozen.Victim, 10.f, FVector(-1.0, 0.0, 0.0), Hit, Frozen.Shooter->GetController(), Frozen.Shooter, UDamageType::StaticClass());
	EXPECT_TRUE(Statue->IsShattered());
	EXPECT_TRUE(Frozen.Victim->IsHidden());
	EXPECT_FALSE(Frozen.Victim->GetActorEnableCollision());
	EXPECT_FALSE(Statue->IsHidden()) << "the statue shows as it breaks";
	EXPECT_EQ(Frozen.CountFields(), FieldsBefore + 1);
	AFieldSystemActor* Breaker = nullptr;
	for (TActorIterator<AFieldSystemActor> It(Frozen.Scene.GetWorld()); It; ++It)
	{
		if (It->GetActorLocation().Equals(FVector(0.0, 0.0, 150.0), 0.01))
		{
			Breaker = *It;
		}
	}
	EXPECT_NE(Breaker, nullptr) << "the breaking field at the shot";
	// The statue lets go of its effect, so the component is checked through the pointer saved
	// earlier.
	EXPECT_EQ(Statue->GetFreezingEffect(), nullptr);
	EXPECT_FALSE(Freezing->IsActive());

	// The second call names a different place, and an unchanged count shows that it has no effect
	// at all, not merely none at the old spot.
	Statue->Shatter(Frozen.Victim, FVector(500.0, 0.0, 0.0));
	EXPECT_EQ(Frozen.CountFields(), FieldsBefore + 1) << "a second shatter does nothing";
}

TEST(AiFrozenDeath, AFastHitOrAnyDamageShattersAtItsPlace)
{
	using namespace AiFrozenDeathTestsPrivate;
	struct FCase
	{
		const char* Name;
		double Speed;
		bool bSelf;
		bool bPointDamage;
		bool bOtherDamage;
		bool bShattered;
		FVector Where;
	};
	const FVector HitPoint(10.0, 20.0, 130.0);
	// The speed limit is strict: 301 breaks the body, 300 does not. A zero place in a row that
	// shatters stands for the statue's own location, and in the other rows it is not read.
	const FCase Cases[] = {
		{"a bump at 301 cm/s", 301.0, false, false, false, true, HitPoint},
		{"a bump at 300 cm/s", 300.0, false, false, false, false, FVector::ZeroVector},
		{"its own fast body", 1000.0, true, false, false, false, FVector::ZeroVector},
		{"point damage", 0.0, false, true, false, true, HitPoint},
		{"other damage", 0.0, false, false, true, true, FVector::ZeroVector},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FFrozen Frozen;
		ASSERT_NE(Frozen.Victim, nullptr) << *Frozen.Scene.World.GetError();
		// A one-second montage halts after 0.75 s, so after one frame the body is still freezing.
		// A shatter does not wait for that to finish.
		Frozen.Start(1.f);
		Frozen.Run(1);
		AFrozenActor* Statue = Frozen.Statue();
		ASSERT_NE(Statue, nullptr);
		const int32 FieldsBefore = Frozen.CountFields();
		if (Case.bPointDamage)
		{
			FHitResult Hit;
			Hit.ImpactPoint = HitPoint;
			Hit.Location = HitPoint;
			UGameplayStatics::ApplyPointDamage(Frozen.Victim, 1.f, FVector(-1.0, 0.0, 0.0), Hit, nullptr, Frozen.Shooter, UDamageType::StaticClass());
		}
		else if (Case.bOtherDamage)
		{
			// Plain damage carries no hit point, so the break falls back to where the statue
			// stands.
			UGameplayStatics::ApplyDamage(Frozen.Victim, 1.f, nullptr, Frozen.Shooter, UDamageType::StaticClass());
		}
		else
		{
			AAIHealthTestCharacter* Bumper = Case.bSelf ? Frozen.Victim : Frozen.Shooter;
			Bumper->GetCharacterMovement()->Velocity = FVector(Case.Speed, 0.0, 0.0);
			FHitResult Hit;
			Hit.Location = HitPoint;
			// The hit event is raised by hand with a zero impulse, so only the other actor's
			// velocity can tell a fast bump. Location alone is filled in, which makes it the value
			// that a bump's breaking place is taken from.
			Frozen.Victim->OnActorHit.Broadcast(Frozen.Victim, Bumper, FVector::ZeroVector, Hit);
		}
		EXPECT_EQ(Statue->IsShattered(), Case.bShattered);
		EXPECT_EQ(Frozen.Victim->IsHidden(), Case.bShattered);
		if (Case.bShattered)
		{
			bool bFieldThere = false;
			for (TActorIterator<AFieldSystemActor> It(Frozen.Scene.GetWorld()); It; ++It)
			{
				bFieldThere |= It->GetActorLocation().Equals(Case.Where.IsZero() ? Statue->GetActorLocation() : Case.Where, 0.01);
			}
			EXPECT_TRUE(bFieldThere) << "broken where it was hit, else where the statue stands";
			EXPECT_EQ(Frozen.CountFields(), FieldsBefore + 1);
		}
	}
}

TEST(AiFrozenDeath, InTheAirOrFaintedTheBodyVanishesOnTheNextTickWithoutAStatue)
{
	using namespace AiFrozenDeathTestsPrivate;
	for (const bool bInAir : {true, false})
	{
		SCOPED_TRACE(bInAir ? "in the air" : "fainted");
		FFrozen Frozen;
		ASSERT_NE(Frozen.Victim, nullptr) << *Frozen.Scene.World.GetError();
		if (bInAir)
		{
			// Only the state of this component says that the body is in the air, as the
			// character's movement mode is left alone. It has to be set before the start, which
			// decides whether a montage is used.
			UALSComponent* ALS = NewObject<UALSComponent>(Frozen.Victim, TEXT("ALS"));
			ALS->RegisterComponent();
			ALS->EMovementState = EALS_MovementState::InAir;
		}
		else
		{
			Frozen.Health->bCanBeFainted = true;
			Frozen.Health->MakeFainted(FDamageInfo(), true);
			ASSERT_TRUE(Frozen.Health->IsFainted());
		}
		// A two-second montage is configured all the same. If it were used, the duration would
		// become 1.5 s and not stay at 1.
		UFrozenDeathStrategy* Strategy = Frozen.Start(2.f, [](UFrozenDeathStrategy& Freeze) { Freeze.FreezingDuration = 1.f; });
		EXPECT_FALSE(Strategy->IsMontageMode());
		EXPECT_FLOAT_EQ(Strategy->FreezingDuration, 1.f) << "no montage to take the time from";
		Frozen.Run(1);
		AFrozenActor* Statue = Frozen.Statue();
		ASSERT_NE(Statue, nullptr);
		EXPECT_EQ(Statue->GetOwner(), Frozen.Victim);
		// The first frame brings the statue and the second breaks it, with no hit needed.
		Frozen.Run(1);
		EXPECT_TRUE(Statue->IsShattered());
		EXPECT_TRUE(Frozen.Victim->IsHidden());
		EXPECT_TRUE(Statue->IsHidden()) << "nothing shows: only the shatter effect";
		// Two frames are a small part of the one-second freeze, so the slowdown has begun but is
		// far from its end.
		const float Dilation = Frozen.Victim->CustomTimeDilation;
		EXPECT_GT(Dilation, 0.f);
		EXPECT_LT(Dilation, 1.f) << "slowing down rather than halting at once";
	}
}

TEST(AiFrozenDeath, WithoutPartsNothingMergesAndAZeroDurationHaltsOnTheFirstFreezingTick)
{
	using namespace AiFrozenDeathTestsPrivate;
	FFrozen Frozen;
	ASSERT_NE(Frozen.Victim, nullptr) << *Frozen.Scene.World.GetError();
	USkeletalMeshComponent* Mesh = Frozen.Victim->GetMesh();
	USkinnedAsset* Body = Mesh->GetSkinnedAsset();
	const FName Profile = Mesh->GetCollisionProfileName();
	// The merge is also tried by itself: without appearance parts it returns null, and the death
	// has to go on with the body it has.
	EXPECT_EQ(UGlobalFunctionLibrary::CreateMergedMesh(Frozen.Victim, nullptr, true), nullptr);
	UFrozenDeathStrategy* Strategy = Frozen.Start(0.f, [](UFrozenDeathStrategy& Freeze) {
		Freeze.FreezingDuration = 0.f;
		Freeze.MaterialFreezingEffectSpeed = 2.5f;
	});
	EXPECT_EQ(Mesh->GetSkinnedAsset(), Body) << "no appearance parts: the body keeps its mesh";
	EXPECT_EQ(Mesh->GetCollisionProfileName(), Profile);
	EXPECT_EQ(Strategy->GetSelectedRestCollection(), nullptr);
	// The first frame spawns the statue and the second is the first that freezes. With a duration
	// of zero the body halts in that same tick.
	Frozen.Run(2);
	EXPECT_TRUE(Strategy->IsFreezingDone());
	EXPECT_FLOAT_EQ(Frozen.Victim->CustomTimeDilation, 0.f);
	EXPECT_FLOAT_EQ(Frozen.IceValue(), 2.5f) << "the overlay jumps to its speed";
	Frozen.Run(1);
	EXPECT_EQ(Frozen.Counter->Finishes, 1);
}

TEST(AiFrozenDeath, TheAppearancePartsMergeIntoOneIceBody)
{
	using namespace AiFrozenDeathTestsPrivate;
	FFrozen Frozen;
	ASSERT_NE(Frozen.Victim, nullptr) << *Frozen.Scene.World.GetError();
	USkeletalMeshComponent* Mesh = Frozen.Victim->GetMesh();
	USkeletalMesh* Body = Cast<USkeletalMesh>(Mesh->GetSkinnedAsset());
	USkeletalMeshComponent* Part = NewObject<USkeletalMeshComponent>(Frozen.Victim, TEXT("HeadPart"));
	// The part gets its tag, its attachment and its mesh before the appearance component gathers
	// the meshes. The two it then counts are the body and this part.
	Part->ComponentTags.Add(FName(TEXT("Head")));
	Part->SetupAttachment(Mesh);
	Part->RegisterComponent();
	Part->SetSkeletalMesh(FContentLoader::Get().LoadAsset<USkeletalMesh>(TEXT("/Test/SkeletalMesh/SK_Follower")));
	UCharacterAppearanceComponent* Appearance = NewObject<UCharacterAppearanceComponent>(Frozen.Victim, TEXT("Appearance"));
	Appearance->RegisterComponent();
	Appearance->InitMeshComponents();
	ASSERT_EQ(Appearance->GetAllMeshComponents().Num(), 2);

	// No frame runs after this, so the merge belongs to the start itself.
	Frozen.Start(1.f);
	USkeletalMesh* Merged = Cast<USkeletalMesh>(Mesh->GetSkinnedAsset());
	ASSERT_NE(Merged, nullptr);
	EXPECT_NE(Merged, Body);
	EXPECT_TRUE(Merged->HasAnyFlags(RF_Transient));
	// The merged mesh keeps the skeleton and the physics asset of the body, so montages made for
	// that skeleton still fit and the collision bodies stay the same.
	EXPECT_EQ(Merged->GetSkeleton(), Body->GetSkeleton());
	EXPECT_EQ(Merged->GetPhysicsAsset(), Body->GetPhysicsAsset());
	EXPECT_NE(Merged->GetRefSkeleton().FindBoneIndex(FName(TEXT("strap"))), INDEX_NONE) << "the part's own bone joined the body";
	EXPECT_NE(Merged->GetRefSkeleton().FindBoneIndex(FName(TEXT("hand_r"))), INDEX_NONE);
	// A part that kept its mesh would be drawn a second time over the merged body.
	EXPECT_EQ(Part->GetSkinnedAsset(), nullptr) << "the part is emptied";
	// The collision profile changes only along with a merge; the test without parts expects the
	// old one to stay.
	EXPECT_EQ(Mesh->GetCollisionProfileName(), FName(TEXT("BlockAll")));
}
