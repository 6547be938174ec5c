// The library's radial damage with the game's rules: the damage type's own channel, the reached
// components gathered per actor and dealt once, the component's own visibility test, the forced
// target always last, the player's difficulty numbers, and health components taking the damage
// in place of the engine's take-damage.

#include "AIController.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "LibraryTestSupport.h"
#include "RadialDamageTestTypes.h"
#include "TestWorld.h"
#include "Weapons/Inventory/ExplodingItem.h"
#include "Weapons/Damage/MyDamageType.h"
#include "WorldQueryTestTypes.h"

#include <gtest/gtest.h>

namespace RadialDamageTestsPrivate
{
AWorldQueryBox* AddWall(FTestWorld& World, const FVector& Center, const FVector& HalfSize)
{
	AWorldQueryBox* Wall = World.Spawn<AWorldQueryBox>(AWorldQueryBox::StaticClass(), FTransform(Center));
	Wall->Box->SetBoxExtent(HalfSize);
	// Walls stop blasts but are no victims themselves.
	Wall->SetCanBeDamaged(false);
	return Wall;
}

// Full damage within the radius, so the engine's falloff leaves the base as it is.
FRadialDamageParams FullDamage(float BaseDamage, float Radius = 500.0f)
{
	return FRadialDamageParams(BaseDamage, Radius);
}
} // namespace RadialDamageTestsPrivate

// A world without a player, a blast at the origin.
class LibraryRadialDamageTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
	}

	ARadialDamageTestTarget* AddTarget(const FVector& Location)
	{
		return World->Spawn<ARadialDamageTestTarget>(ARadialDamageTestTarget::StaticClass(), FTransform(Location));
	}

	TUniquePtr<FTestWorld> World;
};

TEST_F(LibraryRadialDamageTest, AnActorIsDamagedOnceWithTheHitsOfItsReachedComponents)
{
	using namespace RadialDamageTestsPrivate;
	// The target's three boxes face the blast along X; a wall hides its right box only.
	ARadialDamageTestTarget* Target = AddTarget(FVector(300, 0, 0));
	AddWall(*World, FVector(200, 100, 0), FVector(10, 40, 60));
	AActor* Causer = World->Spawn<AWorldQueryBox>(AWorldQueryBox::StaticClass(), FTransform(FVector(0, 0, 0)));
	World->Step();

	TArray<AActor*> Affected;
	ASSERT_TRUE(UGlobalFunctionLibrary::ApplyRadialDamage(World->GetWorld(), FVector::ZeroVector, FullDamage(40.0f), UMyDamageType::StaticClass(), {}, Affected, Causer, nullptr));
	EXPECT_EQ(Affected, TArray<AActor*>{Target}) << "the causer and the wall are no victims";
	ASSERT_EQ(Target->Calls.Num(), 1) << "dealt once per actor";
	const FRadialDamageTestCall& Call = Target->Calls[0];
	EXPECT_TRUE(Call.bRadial);
	EXPECT_EQ(Call.Amount, 40.0f);
	EXPECT_EQ(Call.DamageTypeClass, UMyDamageType::StaticClass());
	EXPECT_EQ(Call.Causer, Causer);
	EXPECT_EQ(Call.Params.OuterRadius, 500.0f);
	ASSERT_EQ(Call.ComponentHits.Num(), 2);
	TArray<UPrimitiveComponent*> HitComponents;
	for (const FHitResult& Hit : Call.ComponentHits)
	{
		HitComponents.Add(Hit.GetComponent());
	}
	EXPECT_TRUE(HitComponents.Contains(Target->Core));
	EXPECT_TRUE(HitComponents.Contains(Target->Left));
	EXPECT_EQ(Target->AnyDamage, TArray<float>{40.0f}) << "the engine's take-damage ran once";

	// Nothing in reach: no damage and the list is left as it was.
	Affected = {Causer};
	EXPECT_FALSE(UGlobalFunctionLibrary::ApplyRadialDamage(World->GetWorld(), FVector(0, 3000, 0), FullDamage(40.0f), UMyDamageType::StaticClass(), {}, Affected, nullptr, nullptr));
	EXPECT_EQ(Affected, TArray<AActor*>{Causer});
	EXPECT_FALSE(UGlobalFunctionLibrary::ApplyRadialDamage(nullptr, FVector::ZeroVector, FullDamage(40.0f), UMyDamageType::StaticClass(), {}, Affected, nullptr, nullptr));
}

TEST_F(LibraryRadialDamageTest, TheOverlapAndTheSightLineUseTheDamageTypesChannel)
{
	using namespace RadialDamageTestsPrivate;
	// One target only the default blast channel finds, one only "ExplosionBlock" finds.
	ARadialDamageTestTarget* BlastOnly = AddTarget(FVector(300, 0, 0));
	ARadialDamageTestTarget* ExplosionBlockOnly = AddTarget(FVector(-300, 0, 0));
	for (UBoxComponent* Box : {BlastOnly->Core.Get(), BlastOnly->Left.Get(), BlastOnly->Right.Get()})
	{
		Box->SetCollisionResponseToChannel(ECC_GameTraceChannel7, ECR_Ignore);
	}
	for (UBoxComponent* Box : {ExplosionBlockOnly->Core.Get(), ExplosionBlockOnly->Left.Get(), ExplosionBlockOnly->Right.Get()})
	{
		Box->SetCollisionResponseToChannel(GetDefault<UMyDamageType>()->RadialDamageChannel, ECR_Ignore);
	}
	World->Step();

	struct FCase
	{
		const char* Name;
		UClass* DamageType;
		ARadialDamageTestTarget* Expected;
		UClass* EventType;
	};
	const FCase Cases[] = {
		{"the game's damage type", UMyDamageType::StaticClass(), BlastOnly, UMyDamageType::StaticClass()},
		{"a subclass on its own channel", URadialTestExplosionBlockDamageType::StaticClass(), ExplosionBlockOnly, URadialTestExplosionBlockDamageType::StaticClass()},
		{"a foreign damage type falls back to the game's", URadialTestForeignDamageType::StaticClass(), BlastOnly, UMyDamageType::StaticClass()},
		{"no damage type", nullptr, BlastOnly, UMyDamageType::StaticClass()},
	};
	for (const FCase& Case : Cases)
	{
		BlastOnly->Calls.Reset();
		ExplosionBlockOnly->Calls.Reset();
		TArray<AActor*> Affected;
		EXPECT_TRUE(UGlobalFunctionLibrary::ApplyRadialDamage(World->GetWorld(), FVector::ZeroVector, FullDamage(10.0f), Case.DamageType, {}, Affected, nullptr, nullptr)) << Case.Name;
		EXPECT_EQ(Affected, TArray<AActor*>{Case.Expected}) << Case.Name;
		ASSERT_EQ(Case.Expected->Calls.Num(), 1) << Case.Name;
		EXPECT_EQ(Case.Expected->Calls[0].DamageTypeClass, Case.EventType) << Case.Name;
	}

	// The sight line runs on the same channel: a wall that blocks only "ExplosionBlock" hides
	// the target from that type and not from the default one.
	AWorldQueryBox* Wall = AddWall(*World, FVector(-150, 0, 0), FVector(10, 300, 100));
	Wall->Box->SetCollisionResponseToChannel(GetDefault<UMyDamageType>()->RadialDamageChannel, ECR_Ignore);
	ExplosionBlockOnly->Calls.Reset();
	TArray<AActor*> Affected;
	EXPECT_FALSE(UGlobalFunctionLibrary::ApplyRadialDamage(World->GetWorld(), FVector(-10, 0, 0), FullDamage(10.0f, 400.0f), URadialTestExplosionBlockDamageType::StaticClass(), {}, Affected, nullptr, nullptr));
	EXPECT_TRUE(ExplosionBlockOnly->Calls.IsEmpty());
}

TEST_F(LibraryRadialDamageTest, AComponentIsDamageableWhenNothingElseBlocksTheWayToIt)
{
	using namespace RadialDamageTestsPrivate;
	ARadialDamageTestTarget* Target = AddTarget(FVector(300, 0, 0));
	const ECollisionChannel Channel = GetDefault<UMyDamageType>()->RadialDamageChannel;
	World->Step();

	// In plain view: the trace ends on the component itself.
	FHitResult Hit;
	EXPECT_TRUE(UGlobalFunctionLibrary::CheckComponentDamageable(World->GetWorld(), Target->Core, FVector::ZeroVector, {}, Channel, Hit));
	EXPECT_EQ(Hit.GetComponent(), Target->Core.Get());

	// A component that does not block the channel: the trace hits nothing, which counts as seen,
	// at the component's location facing the origin.
	Target->Left->SetCollisionResponseToChannel(Channel, ECR_Overlap);
	Hit = FHitResult();
	EXPECT_TRUE(UGlobalFunctionLibrary::CheckComponentDamageable(World->GetWorld(), Target->Left, FVector::ZeroVector, {}, Channel, Hit));
	EXPECT_EQ(Hit.GetActor(), Target);
	EXPECT_EQ(Hit.GetComponent(), Target->Left.Get());
	EXPECT_TRUE(Hit.ImpactPoint.Equals(Target->Left->GetComponentLocation(), 0.01));
	EXPECT_TRUE(Hit.ImpactNormal.Equals(-Target->Left->GetComponentLocation().GetSafeNormal(), 1e-4));

	// A wall in between that blocks the channel hides it; the hit names the wall.
	AWorldQueryBox* Wall = AddWall(*World, FVector(150, 0, 0), FVector(10, 50, 50));
	Hit = FHitResult();
	EXPECT_FALSE(UGlobalFunctionLibrary::CheckComponentDamageable(World->GetWorld(), Target->Core, FVector::ZeroVector, {}, Channel, Hit));
	EXPECT_EQ(Hit.GetActor(), Wall);
	// ... unless the wall is among the ignored actors, or does not block that channel.
	EXPECT_TRUE(UGlobalFunctionLibrary::CheckComponentDamageable(World->GetWorld(), Target->Core, FVector::ZeroVector, {Wall}, Channel, Hit));
	Wall->Box->SetCollisionResponseToChannel(Channel, ECR_Ignore);
	EXPECT_TRUE(UGlobalFunctionLibrary::CheckComponentDamageable(World->GetWorld(), Target->Core, FVector::ZeroVector, {}, Channel, Hit));

	// A blast at the very centre still reaches the component.
	EXPECT_TRUE(UGlobalFunctionLibrary::CheckComponentDamageable(World->GetWorld(), Target->Core, Target->Core->Bounds.Origin, {}, Channel, Hit));

	// No world or no component: no answer.
	EXPECT_FALSE(UGlobalFunctionLibrary::CheckComponentDamageable(nullptr, Target->Core, FVector::ZeroVector, {}, Channel, Hit));
	EXPECT_FALSE(UGlobalFunctionLibrary::CheckComponentDamageable(World->GetWorld(), nullptr, FVector::ZeroVector, {}, Channel, Hit));
}

TEST_F(LibraryRadialDamageTest, AComponentWithItsOwnCheckAnswersForItself)
{
	using namespace RadialDamageTestsPrivate;
	AWorldQuerySelfCheckingActor* Actor = World->Spawn<AWorldQuerySelfCheckingActor>(AWorldQuerySelfCheckingActor::StaticClass(), FTransform(FVector(300, 0, 0)));
	ASSERT_NE(Actor, nullptr);
	// A wall that would hide it from an ordinary trace.
	AWorldQueryBox* Wall = AddWall(*World, FVector(150, 0, 0), FVector(10, 100, 100));
	World->Step();
	const ECollisionChannel Channel = GetDefault<UMyDamageType>()->RadialDamageChannel;

	for (const bool bAnswer : {true, false})
	{
		Actor->Box->bAnswer = bAnswer;
		FHitResult Hit;
		EXPECT_EQ(UGlobalFunctionLibrary::CheckComponentDamageable(World->GetWorld(), Actor->Box, FVector(5, 6, 7), {Wall}, Channel, Hit), bAnswer);
		EXPECT_EQ(Hit.BoneName, FName(TEXT("SelfChecked"))) << "its own hit";
		EXPECT_EQ(Actor->Box->LastOrigin, FVector(5, 6, 7));
		EXPECT_EQ(Actor->Box->LastChannel, Channel);
		EXPECT_EQ(Actor->Box->LastIgnoredCount, 1);
	}

	// In a blast its answer decides, and its hit is the one delivered.
	Actor->Box->bAnswer = true;
	TArray<AActor*> Affected;
	ASSERT_TRUE(UGlobalFunctionLibrary::ApplyRadialDamage(World->GetWorld(), FVector::ZeroVector, FullDamage(10.0f), UMyDamageType::StaticClass(), {}, Affected, nullptr, nullptr));
	EXPECT_EQ(Affected, TArray<AActor*>{Actor});
	Actor->Box->bAnswer = false;
	EXPECT_FALSE(UGlobalFunctionLibrary::ApplyRadialDamage(World->GetWorld(), FVector::ZeroVector, FullDamage(10.0f), UMyDamageType::StaticClass(), {}, Affected, nullptr, nullptr));
}

TEST_F(LibraryRadialDamageTest, TheForcedTargetIsAlwaysDamagedAndComesLast)
{
	using namespace RadialDamageTestsPrivate;
	ARadialDamageTestTarget* Near = AddTarget(FVector(200, 0, 0));
	// Out of the radius, behind a wall and on the ignore list.
	ARadialDamageTestTarget* Forced = AddTarget(FVector(-2000, 0, 0));
	AddWall(*World, FVector(-1000, 0, 0), FVector(10, 300, 300));
	World->Step();

	TArray<AActor*> Affected;
	ASSERT_TRUE(UGlobalFunctionLibrary::ApplyRadialDamageForcedTarget(World->GetWorld(), FVector::ZeroVector, FullDamage(25.0f), FullDamage(5.0f), UMyDamageType::StaticClass(), {Forced}, Affected, Forced, nullptr, nullptr));
	EXPECT_EQ(Affected, (TArray<AActor*>{Near, Forced}));
	ASSERT_EQ(Forced->Calls.Num(), 1);
	EXPECT_EQ(Forced->Calls[0].Amount, 25.0f) << "not the player: the plain numbers";
	ASSERT_EQ(Forced->Calls[0].ComponentHits.Num(), 1);
	EXPECT_EQ(Forced->Calls[0].ComponentHits[0].ImpactPoint, Forced->GetActorLocation()) << "one hit at its root";
	EXPECT_EQ(Forced->Calls[0].ComponentHits[0].GetComponent(), nullptr);

	// Alone, and even as the damage causer, it is still damaged.
	Forced->Calls.Reset();
	ASSERT_TRUE(UGlobalFunctionLibrary::ApplyRadialDamageForcedTarget(World->GetWorld(), FVector(0, 5000, 0), FullDamage(25.0f), FullDamage(5.0f), UMyDamageType::StaticClass(), {}, Affected, Forced, Forced, nullptr));
	EXPECT_EQ(Affected, TArray<AActor*>{Forced});
	EXPECT_EQ(Forced->Calls.Num(), 1);

	// Already reached by the blast, it is dealt with once, with its real hits.
	Near->Calls.Reset();
	ASSERT_TRUE(UGlobalFunctionLibrary::ApplyRadialDamageForcedTarget(World->GetWorld(), FVector::ZeroVector, FullDamage(25.0f), FullDamage(5.0f), UMyDamageType::StaticClass(), {}, Affected, Near, nullptr, nullptr));
	EXPECT_EQ(Affected, TArray<AActor*>{Near});
	ASSERT_EQ(Near->Calls.Num(), 1);
	EXPECT_GE(Near->Calls[0].ComponentHits.Num(), 2);
}

TEST_F(LibraryRadialDamageTest, HealthComponentsTakeTheDamageInPlaceOfTheEnginesTakeDamage)
{
	using namespace RadialDamageTestsPrivate;
	ARadialDamageTestPawn* Pawn = World->Spawn<ARadialDamageTestPawn>(ARadialDamageTestPawn::StaticClass(), FTransform(FVector(200, 0, 0)));
	ASSERT_NE(Pawn, nullptr);
	URadialDamageEventListener* Listener = NewObject<URadialDamageEventListener>();
	Listener->AddToRoot();
	Pawn->Health->OnRadialDamageEventReceived.AddDynamic(Listener, &URadialDamageEventListener::OnRadialDamage);
	World->Step();
	ASSERT_EQ(Pawn->Health->Health, 1000.0f);

	TArray<AActor*> Affected;
	ASSERT_TRUE(UGlobalFunctionLibrary::ApplyRadialDamageForcedTarget(World->GetWorld(), FVector::ZeroVector, FullDamage(100.0f), FullDamage(30.0f), UMyDamageType::StaticClass(), {}, Affected, nullptr, nullptr, nullptr));
	EXPECT_EQ(Affected, TArray<AActor*>{Pawn});
	EXPECT_EQ(Pawn->Health->Health, 900.0f) << "no player controls it: the plain numbers";
	EXPECT_EQ(Listener->Amounts, TArray<float>{100.0f});
	EXPECT_EQ(Listener->EventBaseDamage, TArray<float>{100.0f});

	// A health component that refuses the damage type keeps the owner from being damaged at all,
	// yet the actor was processed.
	Pawn->Health->DamageTypeImmunity.Add(UMyDamageType::StaticClass());
	ASSERT_TRUE(UGlobalFunctionLibrary::ApplyRadialDamage(World->GetWorld(), FVector::ZeroVector, FullDamage(100.0f), UMyDamageType::StaticClass(), {}, Affected, nullptr, nullptr));
	EXPECT_EQ(Affected, TArray<AActor*>{Pawn});
	EXPECT_EQ(Pawn->Health->Health, 900.0f);
	EXPECT_EQ(Listener->Amounts.Num(), 1);
	Listener->RemoveFromRoot();
}

TEST_F(LibraryRadialDamageTest, ExplosiveDamageToAllReadsAsAnExplodingItemsWithoutInstigator)
{
	ARadialDamageTestTarget* Target = AddTarget(FVector(200, 0, 0));
	World->Step();
	TArray<AActor*> Affected;
	ASSERT_TRUE(UGlobalFunctionLibrary::ApplyExplosiveDamageToAll(World->GetWorld(), FVector::ZeroVector, RadialDamageTestsPrivate::FullDamage(60.0f), UMyDamageType::StaticClass(), {}, Affected));
	EXPECT_EQ(Affected, TArray<AActor*>{Target});
	ASSERT_EQ(Target->Calls.Num(), 1);
	EXPECT_EQ(Target->Calls[0].Causer, GetDefault<AExplodingItem>());
	EXPECT_EQ(Target->Calls[0].Instigator, nullptr);
	EXPECT_EQ(Target->Calls[0].Amount, 60.0f);

	// The ignore list keeps actors out of the blast.
	Target->Calls.Reset();
	EXPECT_FALSE(UGlobalFunctionLibrary::ApplyExplosiveDamageToAll(World->GetWorld(), FVector::ZeroVector, RadialDamageTestsPrivate::FullDamage(60.0f), UMyDamageType::StaticClass(), {Target}, Affected));
	EXPECT_TRUE(Target->Calls.IsEmpty());
}

// The player's pawn takes the damage chosen for the difficulty; an AI beside it the plain one.
TEST(LibraryRadialDamagePlayer, ThePlayersPawnTakesTheDifficultyNumbers)
{
	FTestWorld World(GameClassesWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	World.Step(2);
	APlayerController* PlayerController = World.GetPlayerController();
	ASSERT_NE(PlayerController, nullptr);
	APawn* Player = PlayerController->GetPawn();
	ASSERT_NE(Player, nullptr);
	UHealthComponent* PlayerHealth = Player->FindComponentByClass<UHealthComponent>();
	ASSERT_NE(PlayerHealth, nullptr);
	// Enough health that neither blast is lethal: the player's health softens a lethal hit.
	PlayerHealth->MaxHealth = 1000.0f;
	PlayerHealth->Health = 1000.0f;
	const float PlayerBefore = PlayerHealth->Health;

	const FVector Origin = Player->GetActorLocation() + FVector(150, 0, 0);
	ARadialDamageTestPawn* Ai = World.Spawn<ARadialDamageTestPawn>(ARadialDamageTestPawn::StaticClass(), FTransform(Origin + FVector(150, 0, 0)));
	ASSERT_NE(Ai, nullptr);
	AAIController* AiController = World.Spawn<AAIController>(AAIController::StaticClass());
	ASSERT_NE(AiController, nullptr);
	AiController->Possess(Ai);
	World.Step();

	TArray<AActor*> Affected;
	ASSERT_TRUE(UGlobalFunctionLibrary::ApplyRadialDamageForcedTarget(World.GetWorld(), Origin, RadialDamageTestsPrivate::FullDamage(100.0f, 400.0f), RadialDamageTestsPrivate::FullDamage(30.0f, 400.0f), UMyDamageType::StaticClass(), {}, Affected, nullptr, nullptr, nullptr));
	EXPECT_TRUE(Affected.Contains(Player));
	EXPECT_TRUE(Affected.Contains(Ai));
	EXPECT_FLOAT_EQ(PlayerHealth->Health, PlayerBefore - 30.0f);
	EXPECT_FLOAT_EQ(Ai->Health->Health, 900.0f);

	// The plain form uses one set of numbers for everybody.
	ASSERT_TRUE(UGlobalFunctionLibrary::ApplyRadialDamage(World.GetWorld(), Origin, RadialDamageTestsPrivate::FullDamage(100.0f, 400.0f), UMyDamageType::StaticClass(), {}, Affected, nullptr, nullptr));
	EXPECT_FLOAT_EQ(PlayerHealth->Health, PlayerBefore - 130.0f);
	EXPECT_FLOAT_EQ(Ai->Health->Health, 800.0f);
}
