// Effect components and decals in a running world: runs that complete after their duration on
// game time, the world's pool taking completed components back and handing them out again,
// auto-destroy, attachment, emitter actors, and decals that fade and end.
#include "EffectsTestTypes.h"

#include "Components/DecalComponent.h"
#include "Engine/World.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"
#include "Misc/PackageName.h"
#include "NiagaraComponent.h"
#include "NiagaraDataInterfaceArrayFunctionLibrary.h"
#include "NiagaraFunctionLibrary.h"
#include "NiagaraSystem.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Particles/WorldPSCPool.h"
#include "TestWorld.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

namespace EffectsTests
{
// A new fixture object is made for each test, so worlds, pools and recorded events are not shared
// between tests. Burst and Spark need a finite Duration, because the tests wait for multiples of
// it; Loop has to be still running after three of its own.
class EffectsTest : public ::testing::Test
{
protected:
	// A fatal assertion in here ends SetUp and makes gtest skip the test body, but TearDown still
	// runs. The members set further down are then still null.
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		// The mount has to come before the loads, whose /Test paths point into the fixture
		// content.
		MountTestFixtureContent();
		Burst = LoadObject<UNiagaraSystem>(nullptr, TEXT("/Test/Effects/NS_Burst"));
		Loop = LoadObject<UNiagaraSystem>(nullptr, TEXT("/Test/Effects/NS_Loop"));
		Spark = LoadObject<UParticleSystem>(nullptr, TEXT("/Test/Effects/P_Spark"));
		ASSERT_NE(Burst, nullptr);
		ASSERT_NE(Loop, nullptr);
		ASSERT_NE(Spark, nullptr);
		Listener = NewObject<UEffectsTestListener>();
		// The fixture holds a raw pointer that the garbage collector does not see, so without the
		// root a collection in mid-test could take the listener away.
		Listener->AddToRoot();
	}

	// Listener is null when SetUp stopped early. The world goes last, while the fixture's other
	// members still exist.
	void TearDown() override
	{
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		World.Reset();
	}

	// A system of either kind at a location, its finished event going to the listener.
	UFXSystemComponent* SpawnAt(bool bNiagara, FVector Location, bool bAutoDestroy, EPSCPoolMethod Method)
	{
		// Both branches return the shared base type, so a test can drive either kind through one
		// pointer. The event is bound once the spawn call has returned, which means a finish
		// raised inside that call would not be recorded.
		if (bNiagara)
		{
			// The pool method is handed over by its number, so the cast relies on both enums
			// giving the same value to the same method.
			UNiagaraComponent* Component = UNiagaraFunctionLibrary::SpawnSystemAtLocation(World->GetWorld(), Burst, Location, FRotator::ZeroRotator, FVector(1.0),
				bAutoDestroy, true, static_cast<ENCPoolMethod>(Method));
			if (Component)
			{
				// A pooled component can come back from an earlier use with the binding still on
				// it. Adding uniquely keeps it at one recorded finish per run whether or not the
				// binding survived.
				Component->OnSystemFinished.AddUniqueDynamic(Listener, &UEffectsTestListener::OnNiagaraFinished);
			}
			return Component;
		}
		UParticleSystemComponent* Component = UGameplayStatics::SpawnEmitterAtLocation(World->GetWorld(), Spark, Location, FRotator::ZeroRotator, FVector(1.0), bAutoDestroy, Method);
		if (Component)
		{
			Component->OnSystemFinished.AddUniqueDynamic(Listener, &UEffectsTestListener::OnParticleFinished);
		}
		return Component;
	}

	// Waits are written as multiples of this, such as 0.5 for half-way and 1.2 for surely over, so
	// the assets can change length without touching the tests.
	float DurationOf(bool bNiagara) const { return bNiagara ? Burst->Duration : Spark->Duration; }
	// The casts give both arms of the conditional one type, since neither asset class converts to
	// the other. The pool is asked for its counts by this pointer.
	const UObject* TemplateOf(bool bNiagara) const { return bNiagara ? static_cast<const UObject*>(Burst) : static_cast<const UObject*>(Spark); }

	TUniquePtr<FTestWorld> World;
	UNiagaraSystem* Burst = nullptr;
	UNiagaraSystem* Loop = nullptr;
	UParticleSystem* Spark = nullptr;
	UEffectsTestListener* Listener = nullptr;
};

// Each case spends 2.0 durations paused, then 0.5 and 0.6 running. At 0.5 nothing may have
// finished, at 1.1 exactly one event must be there; if paused time counted, the event would
// already show at the first check.
TEST_F(EffectsTest, SystemCompletesAfterItsDurationOnGameTime)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bNiagara;
		bool bAutoDestroy;
	};
	const FCase Cases[] = {
		{TEXT("niagara, auto-destroy"), true, true},
		{TEXT("niagara, kept"), true, false},
		{TEXT("particles through the statics, auto-destroy"), false, true},
		{TEXT("particles through the statics, kept"), false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The listener is shared by the cases, and the exact counts below hold only from an empty
		// list.
		Listener->Finished.Reset();
		// Without pooling, bAutoDestroy alone decides whether the component outlives its run.
		UFXSystemComponent* Component = SpawnAt(Case.bNiagara, FVector(100, 0, 0), Case.bAutoDestroy, EPSCPoolMethod::None);
		ASSERT_NE(Component, nullptr);
		EXPECT_TRUE(Component->IsActive());
		EXPECT_FALSE(Component->HasCompleted());
		EXPECT_EQ(Component->GetOwner(), World->GetWorld()->GetWorldSettings()) << "at-location systems end with the world";
		EXPECT_TRUE(Component->GetComponentLocation().Equals(FVector(100, 0, 0)));
		const float Duration = DurationOf(Case.bNiagara);

		// Paused, game time stands still and so does the run.
		World->SetPaused(true);
		ASSERT_TRUE(World->GetWorld()->IsPaused());
		World->AdvanceSeconds(Duration * 2.0);
		World->SetPaused(false);
		World->AdvanceSeconds(Duration * 0.5);
		EXPECT_FALSE(Component->HasCompleted());
		EXPECT_TRUE(Listener->Finished.IsEmpty());

		World->AdvanceSeconds(Duration * 0.6);
		ASSERT_EQ(Listener->Finished.Num(), 1);
		EXPECT_EQ(Listener->Finished[0], Component);
		if (Case.bAutoDestroy)
		{
			EXPECT_FALSE(IsValid(Component));
			// The rest of the body reads and restarts the component, so a destroyed one has to
			// leave here.
			continue;
		}
		ASSERT_TRUE(IsValid(Component));
		EXPECT_TRUE(Component->HasCompleted());
		EXPECT_FALSE(Component->IsActive());
		// Only the Niagara kind has an execution state; for legacy particles the cast gives null
		// and the check is passed over.
		if (UNiagaraComponent* Niagara = Cast<UNiagaraComponent>(Component))
		{
			EXPECT_EQ(Niagara->GetExecutionState(), ENiagaraExecutionState::Complete);
		}
		// A kept component plays again, once per activation.
		Component->ActivateSystem();
		// 1.2 durations cover the whole second run. The count going from 1 to 2 also shows that
		// the binding made at the spawn outlives the first finish.
		World->AdvanceSeconds(Duration * 1.2);
		EXPECT_EQ(Listener->Finished.Num(), 2);
		EXPECT_TRUE(IsValid(Component));
		// Nothing else ends a kept component, and it would stay in the world during the next case.
		Component->DestroyComponent();
	}
}

// Compares the two ways to stop a system that does not end by itself: Deactivate needs a tick
// before the finished event, DeactivateImmediate raises it before returning. The listener is not
// reset in between, so the second part expects a total of 2.
TEST_F(EffectsTest, LoopingSystemRunsUntilDeactivated)
{
	// Auto-destroy is left at its default, which is on, as the validity check after the finish
	// relies on.
	UNiagaraComponent* Component = UNiagaraFunctionLibrary::SpawnSystemAtLocation(World->GetWorld(), Loop, FVector::ZeroVector);
	ASSERT_NE(Component, nullptr);
	Component->OnSystemFinished.AddDynamic(Listener, &UEffectsTestListener::OnNiagaraFinished);
	World->AdvanceSeconds(Loop->Duration * 3.0);
	EXPECT_EQ(Component->GetExecutionState(), ENiagaraExecutionState::Active);

	// A soft stop lets the last particles go first: complete one tick later.
	Component->Deactivate();
	EXPECT_EQ(Component->GetExecutionState(), ENiagaraExecutionState::Inactive);
	EXPECT_TRUE(Listener->Finished.IsEmpty());
	World->Step(2);
	ASSERT_EQ(Listener->Finished.Num(), 1);
	EXPECT_FALSE(IsValid(Component)) << "auto-destroyed after its finished event";

	// The trailing false turns auto-destroy off, so the component can still be asked about its
	// state after it has finished.
	UNiagaraComponent* Second = UNiagaraFunctionLibrary::SpawnSystemAtLocation(World->GetWorld(), Loop, FVector::ZeroVector, FRotator::ZeroRotator, FVector(1.0), false);
	ASSERT_NE(Second, nullptr);
	Second->OnSystemFinished.AddDynamic(Listener, &UEffectsTestListener::OnNiagaraFinished);
	// No step follows this call, so the event and the complete state checked below have to come
	// from the call itself.
	Second->DeactivateImmediate();
	EXPECT_EQ(Listener->Finished.Num(), 2);
	EXPECT_TRUE(Second->IsComplete());
}

// Both kinds share one world and one pool, but the counts are kept per template, so the second
// pass starts from zero. Within a pass they go from 2 in use, to 2 free, to both taken again, to
// both back, to one held manually, and end at 2 free.
TEST_F(EffectsTest, PooledComponentsComeBackAndAreReused)
{
	for (const bool bNiagara : {true, false})
	{
		SCOPED_TRACE(bNiagara ? "niagara" : "particles");
		FWorldPSCPool* Pool = FWorldPSCPool::Get(World->GetWorld());
		ASSERT_NE(Pool, nullptr);
		const UObject* Template = TemplateOf(bNiagara);

		// Two at once while the first still plays: two components.
		UFXSystemComponent* First = SpawnAt(bNiagara, FVector(1, 0, 0), true, EPSCPoolMethod::AutoRelease);
		UFXSystemComponent* Second = SpawnAt(bNiagara, FVector(2, 0, 0), true, EPSCPoolMethod::AutoRelease);
		ASSERT_NE(First, nullptr);
		ASSERT_NE(Second, First);
		EXPECT_EQ(Pool->NumInUse(Template), 2);
		// Set on First alone, which comes back further down as Again; that is where a leftover
		// value would show.
		First->SetFloatParameter(TEXT("User.Strength"), 3.0f);

		// After 1.5 durations both runs are over, and AutoRelease has returned the components with
		// no call from the test. Both were spawned with auto-destroy on, so this also shows that
		// pooling takes precedence over it.
		World->AdvanceSeconds(DurationOf(bNiagara) * 1.5);
		ASSERT_TRUE(IsValid(First)) << "pooled components are never destroyed by their end";
		EXPECT_EQ(Pool->NumInUse(Template), 0);
		EXPECT_EQ(Pool->NumFree(Template), 2);
		EXPECT_FALSE(First->IsVisible());
		EXPECT_EQ(First->GetPSCPoolMethod(), EPSCPoolMethod::FreeInPool);

		// The last one back is the first one out, placed, shown, running and clean.
		UFXSystemComponent* Reused = SpawnAt(bNiagara, FVector(5, 0, 0), true, EPSCPoolMethod::AutoRelease);
		// This relies on First being released before Second within the same advance. The free list
		// then reads First, Second, and taking from its end gives Second now and First for the
		// next spawn.
		EXPECT_EQ(Reused, Second);
		EXPECT_TRUE(Reused->IsVisible());
		EXPECT_TRUE(Reused->IsActive());
		EXPECT_TRUE(Reused->GetComponentLocation().Equals(FVector(5, 0, 0)));
		EXPECT_EQ(Reused->GetPSCPoolMethod(), EPSCPoolMethod::AutoRelease);
		UFXSystemComponent* Again = SpawnAt(bNiagara, FVector(6, 0, 0), true, EPSCPoolMethod::AutoRelease);
		EXPECT_EQ(Again, First);
		// For Niagara a value set under the "User." prefix can be read without it, as
		// NiagaraVariablesAndArrays checks, so a false answer means the value was cleared and not
		// that the name differs.
		float Strength = 0.0f;
		EXPECT_FALSE(Again->GetFloatParameter(TEXT("Strength"), Strength)) << "parameters of the last use are gone";
		EXPECT_EQ(Pool->NumFree(Template), 0);

		// Manual release: complete, but in use until the caller lets it go.
		World->AdvanceSeconds(DurationOf(bNiagara) * 1.5);
		// The advance before this lets both reused components finish and go back, so this spawn
		// takes one of two free ones and is the only one in use.
		UFXSystemComponent* Manual = SpawnAt(bNiagara, FVector::ZeroVector, true, EPSCPoolMethod::ManualRelease);
		World->AdvanceSeconds(DurationOf(bNiagara) * 1.5);
		EXPECT_TRUE(Manual->HasCompleted());
		EXPECT_EQ(Pool->NumInUse(Template), 1);
		// The component came out of the two free ones, so giving it back makes 2 again and not 3.
		Manual->ReleaseToPool();
		EXPECT_EQ(Pool->NumInUse(Template), 0);
		EXPECT_EQ(Pool->NumFree(Template), 2);
	}
}

// The actor starts at Y 500, so each attach rule leads to a different place for its component. The
// actor then moves, to show what offset each rule stored, and is destroyed, to show which
// components go with it.
TEST_F(EffectsTest, AttachedSystemFollowsItsParentAndEndsWithIt)
{
	AEffectsTestActor* Actor = World->Spawn<AEffectsTestActor>(AEffectsTestActor::StaticClass(), FTransform(FVector(0, 500, 0)));
	ASSERT_NE(Actor, nullptr);

	UNiagaraComponent* Snapped = UNiagaraFunctionLibrary::SpawnSystemAttached(Loop, Actor->Root, NAME_None, FVector(10, 0, 0), FRotator::ZeroRotator,
		EAttachLocation::SnapToTarget, true);
	UNiagaraComponent* Offset = UNiagaraFunctionLibrary::SpawnSystemAttached(Loop, Actor->Root, NAME_None, FVector(10, 0, 0), FRotator::ZeroRotator,
		EAttachLocation::KeepRelativeOffset, true);
	// The location is taken as a world position. With the parent at (0, 500, 0) the stored offset
	// becomes (0, -500, 50), so moving the parent to (0, 0, 100) puts the component at (0, -500,
	// 150). The trailing underscore keeps the name from hiding the fixture's World, which is used
	// below.
	UParticleSystemComponent* World_ = UGameplayStatics::SpawnEmitterAttached(Spark, Actor->Root, NAME_None, FVector(0, 0, 50), FRotator::ZeroRotator,
		EAttachLocation::KeepWorldPosition, false);
	// Pooled, it belongs to the world and only lets go of the actor.
	UNiagaraComponent* Pooled = UNiagaraFunctionLibrary::SpawnSystemAttached(Loop, Actor->Root, NAME_None, FVector::ZeroVector, FRotator::ZeroRotator,
		FVector(1.0), EAttachLocation::SnapToTarget, true, ENCPoolMethod::AutoRelease);
	ASSERT_NE(Pooled, nullptr);
	ASSERT_NE(Snapped, nullptr);
	ASSERT_NE(Offset, nullptr);
	ASSERT_NE(World_, nullptr);
	EXPECT_EQ(Snapped->GetOwner(), Actor);
	EXPECT_TRUE(Snapped->GetComponentLocation().Equals(FVector(0, 500, 0))) << "snapped: the offset is ignored";
	EXPECT_TRUE(Offset->GetComponentLocation().Equals(FVector(10, 500, 0)));
	EXPECT_TRUE(World_->GetComponentLocation().Equals(FVector(0, 0, 50)));

	Actor->SetActorLocation(FVector(0, 0, 100));
	EXPECT_TRUE(Offset->GetComponentLocation().Equals(FVector(10, 0, 100)));
	EXPECT_TRUE(World_->GetComponentLocation().Equals(FVector(0, -500, 150)));

	World->Step();
	Actor->Destroy();
	// The checks come after a step, so they hold whether the clean-up happens inside Destroy or in
	// the tick that follows.
	World->Step();
	EXPECT_FALSE(IsValid(Snapped));
	EXPECT_FALSE(IsValid(Offset));
	ASSERT_TRUE(IsValid(Pooled));
	EXPECT_EQ(Pooled->GetAttachParent(), nullptr);
	EXPECT_TRUE(Pooled->IsComplete());
	// Loop does not run out, so the component went back because its parent was destroyed. The
	// count is 1 because the other Loop components were spawned without a pool method.
	EXPECT_EQ(FWorldPSCPool::Get(World->GetWorld())->NumFree(Loop), 1);
}

// Prefixed and plain names are crossed on purpose: Radius is set with "User." and read without it,
// Direction the other way round. Both spellings have to reach the same parameter, for single
// values and for arrays.
TEST_F(EffectsTest, NiagaraVariablesAndArrays)
{
	UNiagaraComponent* Component = UNiagaraFunctionLibrary::SpawnSystemAtLocation(World->GetWorld(), Loop, FVector::ZeroVector);
	ASSERT_NE(Component, nullptr);
	Component->SetVariableFloat(TEXT("User.Radius"), 2.5f);
	Component->SetVariableVec3(TEXT("Direction"), FVector(0, 0, 1));
	Component->SetColorParameter(TEXT("User.Tint"), FLinearColor::Red);
	UNiagaraDataInterfaceArrayFunctionLibrary::SetNiagaraArrayVector(Component, TEXT("User.Points"), {FVector(1, 0, 0), FVector(2, 0, 0)});
	UNiagaraDataInterfaceArrayFunctionLibrary::SetNiagaraArrayFloat(Component, TEXT("Weights"), {0.5f});

	// Starts at 0, unlike the 2.5 that was set, so a getter that answered true without writing
	// would be caught.
	float Radius = 0.0f;
	FVector Direction;
	FLinearColor Tint;
	EXPECT_TRUE(Component->GetFloatParameter(TEXT("Radius"), Radius));
	EXPECT_FLOAT_EQ(Radius, 2.5f);
	EXPECT_TRUE(Component->GetVectorParameter(TEXT("User.Direction"), Direction));
	EXPECT_EQ(Direction, FVector(0, 0, 1));
	EXPECT_TRUE(Component->GetColorParameter(TEXT("Tint"), Tint));
	EXPECT_EQ(Tint, FLinearColor::Red);
	EXPECT_EQ(UNiagaraDataInterfaceArrayFunctionLibrary::GetNiagaraArrayVector(Component, TEXT("Points")).Num(), 2);
	EXPECT_EQ(Component->GetArrayFloat(TEXT("User.Weights")).Num(), 1);

	// A new asset keeps the overrides only when asked to.
	Component->SetAsset(Burst, false);
	// Passing false as the second argument keeps the overrides; leaving it at its default, as the
	// next call does, clears single values and arrays alike.
	EXPECT_TRUE(Component->GetFloatParameter(TEXT("Radius"), Radius));
	Component->SetAsset(Loop);
	// Radius still holds 2.5 from the earlier read, so the return value is what counts here.
	EXPECT_FALSE(Component->GetFloatParameter(TEXT("Radius"), Radius));
	EXPECT_TRUE(Component->GetArrayVector(TEXT("Points")).IsEmpty());
}

TEST_F(EffectsTest, DecalLifeSpanAndFade)
{
	UMaterial* Material = NewObject<UMaterial>();
	AWorldSettings* Settings = World->GetWorld()->GetWorldSettings();

	// Spawned with a life span: gone after it, owned by the world settings, which stay.
	UDecalComponent* Timed = UGameplayStatics::SpawnDecalAtLocation(World->GetWorld(), Material, FVector(10, 60, 60), FVector(0, 0, 5), FRotator(-90, 0, 0), 0.5f);
	ASSERT_NE(Timed, nullptr);
	EXPECT_EQ(Timed->GetDecalMaterial(), Material);
	EXPECT_EQ(Timed->DecalSize, FVector(10, 60, 60));
	EXPECT_EQ(Timed->GetOwner(), Settings);
	EXPECT_EQ(UGameplayStatics::SpawnDecalAtLocation(World->GetWorld(), nullptr, FVector(1.0), FVector::ZeroVector), nullptr) << "no material, no decal";

	struct FCase
	{
		const TCHAR* Name;
		bool bDestroyOwnerAfterFade;
	};
	const FCase Cases[] = {
		{TEXT("owner destroyed after the fade"), true},
		{TEXT("owner kept"), false},
	};
	// Filled in the order of Cases, so one index finds the owner, its decal and the flag it was
	// given.
	TArray<AEffectsTestActor*> Owners;
	TArray<UDecalComponent*> Fading;
	for (const FCase& Case : Cases)
	{
		AEffectsTestActor* Owner = World->Spawn<AEffectsTestActor>(AEffectsTestActor::StaticClass(), FTransform(FVector(0, 0, 100)));
		UDecalComponent* Decal = UGameplayStatics::SpawnDecalAttached(Material, FVector(20.0), Owner->Root, NAME_None, FVector(0, 0, -10));
		ASSERT_NE(Decal, nullptr);
		EXPECT_EQ(Decal->GetOwner(), Owner);
		// The location counts as an offset from the parent by default: 100 - 10 = 90.
		EXPECT_TRUE(Decal->GetComponentLocation().Equals(FVector(0, 0, 90)));
		Decal->SetFadeOut(0.2f, 0.4f, Case.bDestroyOwnerAfterFade);
		Owners.Add(Owner);
		Fading.Add(Decal);
	}
	// The world settings actor is never taken down with a faded decal.
	UDecalComponent* SettingsFade = UGameplayStatics::SpawnDecalAtLocation(World->GetWorld(), Material, FVector(1.0), FVector::ZeroVector);
	// Asks for the owner to be destroyed as well, and the owner here is the world settings actor.
	// The fade has to end the decal alone.
	SettingsFade->SetFadeOut(0.1f, 0.1f, true);

	World->AdvanceSeconds(0.1);
	EXPECT_FLOAT_EQ(Fading[0]->GetFadeAlpha(), 1.0f) << "before its start delay";
	World->AdvanceSeconds(0.3);
	EXPECT_TRUE(IsValid(Timed));
	for (UDecalComponent* Decal : Fading)
	{
		// At 0.4 s the fade has run 0.2 of its 0.4 s, so alpha is 0.5. The tolerance of 0.05
		// equals 0.02 s of fade, which leaves room for time moving in whole frames.
		EXPECT_NEAR(Decal->GetFadeAlpha(), 0.5f, 0.05f) << "half-way through the fade";
	}
	EXPECT_FALSE(IsValid(SettingsFade));
	EXPECT_TRUE(IsValid(Settings));

	World->AdvanceSeconds(0.3);
	EXPECT_FALSE(IsValid(Timed));
	for (int32 Index = 0; Index < Owners.Num(); ++Index)
	{
		SCOPED_TRACE(Cases[Index].Name);
		EXPECT_FALSE(IsValid(Fading[Index]));
		// The owner has to be valid exactly when the flag was false.
		EXPECT_EQ(IsValid(Owners[Index]), !Cases[Index].bDestroyOwnerAfterFade);
	}
}

// Both classes are used through AEmitter, so the only difference between the cases is the
// component class, which AEffectsTestEmitter replaces in its constructor.
TEST_F(EffectsTest, AnEmitterActorPlaysItsSystemWhereItStands)
{
	struct FCase
	{
		const TCHAR* Name;
		UClass* EmitterClass;
		UClass* ComponentClass;
	};
	const FCase Cases[] = {
		{TEXT("the engine's emitter"), AEmitter::StaticClass(), UParticleSystemComponent::StaticClass()},
		{TEXT("an emitter with its own component class"), AEffectsTestEmitter::StaticClass(), UEffectsTestParticleComponent::StaticClass()},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AEmitter* Emitter = World->Spawn<AEmitter>(Case.EmitterClass, FTransform(FVector(0, 300, 50)));
		ASSERT_NE(Emitter, nullptr);
		UParticleSystemComponent* Component = Emitter->GetParticleSystemComponent();
		ASSERT_NE(Component, nullptr);
		EXPECT_EQ(Component->GetClass(), Case.ComponentClass);
		// The replacement finds the subobject by this name. Under another name the engine's
		// default class would stay in place and the second case would fail.
		EXPECT_EQ(Component->GetFName(), FName(TEXT("ParticleSystemComponent0")));
		EXPECT_EQ(Emitter->GetRootComponent(), Component);
		EXPECT_TRUE(Component->GetComponentLocation().Equals(FVector(0, 300, 50)));

		Listener->Finished.Reset();
		Component->OnSystemFinished.AddDynamic(Listener, &UEffectsTestListener::OnParticleFinished);
		// The emitter was spawned without a template, so it gets its system here and is activated
		// afterwards. The listener is bound before both and cannot miss the finish.
		Component->SetTemplate(Spark);
		Component->ActivateSystem();
		EXPECT_TRUE(Component->IsActive());
		World->AdvanceSeconds(DurationOf(false) * 1.2);
		// Comparing the whole array checks the number of events and their sender together.
		EXPECT_EQ(Listener->Finished, TArray<UObject*>{Component});
		Emitter->Destroy();
	}
}

TEST_F(EffectsTest, FailedAndCulledSpawnsGiveNothing)
{
	// What the template answers, whether the spawn asks for the pre-cull check, and whether a
	// component results.
	struct FCase
	{
		const TCHAR* Name;
		bool bSpawnFails;
		bool bCulled;
		bool bPreCullCheck;
		bool bSpawns;
	};
	// Failure gives nothing whether or not the check is asked for, while culling takes effect only
	// when it is. That is why the last row spawns although its template is culled.
	const FCase Cases[] = {
		{TEXT("plain"), false, false, true, true},
		{TEXT("fails"), true, false, false, false},
		{TEXT("fails, checked"), true, false, true, false},
		{TEXT("culled"), false, true, true, false},
		{TEXT("culled, not checked"), false, true, false, true},
	};
	FWorldPSCPool* Pool = FWorldPSCPool::Get(World->GetWorld());
	ASSERT_NE(Pool, nullptr);
	AEffectsTestActor* Actor = World->Spawn<AEffectsTestActor>(AEffectsTestActor::StaticClass(), FTransform(FVector(0, 500, 0)));
	ASSERT_NE(Actor, nullptr);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// New templates for each case keep the pool counts apart, as the pool counts per template.
		UNiagaraSystem* System = NewObject<UNiagaraSystem>(World->GetWorld());
		System->bSpawnFails = Case.bSpawnFails;
		System->bCulledByPreCullCheck = Case.bCulled;
		UParticleSystem* Particles = NewObject<UParticleSystem>(World->GetWorld());
		Particles->bSpawnFails = Case.bSpawnFails;
		Particles->bCulledByPreCullCheck = Case.bCulled;

		UNiagaraComponent* AtLocation = UNiagaraFunctionLibrary::SpawnSystemAtLocation(World->GetWorld(), System, FVector::ZeroVector, FRotator::ZeroRotator, FVector(1.0),
			true, true, ENCPoolMethod::AutoRelease, Case.bPreCullCheck);
		EXPECT_EQ(AtLocation != nullptr, Case.bSpawns);
		UNiagaraComponent* Attached = UNiagaraFunctionLibrary::SpawnSystemAttached(System, Actor->Root, NAME_None, FVector::ZeroVector, FRotator::ZeroRotator,
			EAttachLocation::SnapToTargetIncludingScale, true, true, ENCPoolMethod::AutoRelease, Case.bPreCullCheck);
		EXPECT_EQ(Attached != nullptr, Case.bSpawns);
		// Nothing is taken from or added to the world's pool for a spawn that gives nothing.
		EXPECT_EQ(Pool->NumInUse(System), Case.bSpawns ? 2 : 0);
		// Holds for successful spawns too: no time passes in this test, so the two components in
		// use, one at a location and one attached, have not gone back yet.
		EXPECT_EQ(Pool->NumFree(System), 0);

		// Legacy particles know only failure: they have no pre-cull check.
		UParticleSystemComponent* Legacy = UGameplayStatics::SpawnEmitterAtLocation(World->GetWorld(), Particles, FVector::ZeroVector, FRotator::ZeroRotator, FVector(1.0), true,
			EPSCPoolMethod::None);
		// Tested against bSpawnFails and not bSpawns, because the two differ in the "culled" case:
		// Niagara gives null there and the legacy spawn still gives a component.
		EXPECT_EQ(Legacy != nullptr, !Case.bSpawnFails);
	}
}
}
