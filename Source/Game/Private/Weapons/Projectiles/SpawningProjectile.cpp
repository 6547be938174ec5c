/*
 * Spawns the swappers as a chain of next-tick timers: StartSeries resets SpawnIndex and schedules
 * the first step, and each SpawnSurroundingParticle spawns one entry and schedules the next.
 * SeriesTimer is the only link between steps, so clearing it in StopSeries ends the series. A new
 * flight, a return to the pool and the end of play all do this.
 */
#include "Weapons/Projectiles/SpawningProjectile.h"

#include "Components/AudioComponent.h"
#include "Components/InstancedStaticMeshComponent.h"
#include "Engine/World.h"
#include "NiagaraComponent.h"
#include "TimerManager.h"

ASpawningProjectile::ASpawningProjectile(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ASpawningProjectile::InitState()
{
	// A series left from the last flight ends with it.
	StopSeries();
	Super::InitState();
	if (EnviromentParticleSpawnMoment == EEnviromentParticleSpawnMoment::PROJECTILE_INITIALIZATION)
	{
		StartSeries();
	}
}

void ASpawningProjectile::HandleHit(const FProjectileHitInfo& Info, const FHitResult& Hit)
{
	if (EnviromentParticleSpawnMoment == EEnviromentParticleSpawnMoment::PROJECTILE_COLLISION)
	{
		StartSeries();
	}
	Super::HandleHit(Info, Hit);
}

void ASpawningProjectile::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	StopSeries();
	Super::EndPlay(EndPlayReason);
}

void ASpawningProjectile::StartSeries()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// Each series begins again at the first entry; nothing spawns within this call, only on the
	// next tick.
	SpawnIndex = 0;
	OnProjectileUnregistered.AddUObject(this, &ASpawningProjectile::OnUnregisteredStopSeries);
	SeriesTimer = World->GetTimerManager().SetTimerForNextTick(this, &ASpawningProjectile::SpawnSurroundingParticle);
}

void ASpawningProjectile::StopSeries()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(SeriesTimer);
	}
	// Also covers the case without a world, where no timer manager can reset the handle.
	SeriesTimer.Invalidate();
}

void ASpawningProjectile::OnUnregisteredStopSeries(AProjectile* /*Projectile*/)
{
	// Back in the pool: the series belongs to the flight that ended.
	StopSeries();
}

bool ASpawningProjectile::IsSeriesRunning() const
{
	const UWorld* World = GetWorld();
	return World && SeriesTimer.IsValid() && World->GetTimerManager().TimerExists(SeriesTimer);
}

void ASpawningProjectile::SpawnSurroundingParticle()
{
	// The timer has just fired, so the handle is dropped first; any early return below then leaves
	// the series marked as ended.
	SeriesTimer.Invalidate();
	UWorld* World = GetWorld();
	UClass* SwapperClass = EnviromentParticleClassToSpawn.Get();
	// This is the normal end of a series: with three entries, indices 0, 1 and 2 spawn, and the
	// fourth step finds index 3 invalid and schedules nothing. A swapper class that is not loaded
	// gives null and ends it too.
	if (!World || !EnviromentParticleSetup.IsValidIndex(SpawnIndex) || !SwapperClass)
	{
		return;
	}
	const USceneComponent* Root = GetRootComponent();
	// Read anew at each step, so a projectile still in flight leaves its swappers along its path.
	const FTransform Transform = Root ? Root->GetComponentTransform() : GetActorTransform();
	// Deferred so that the mesh and the Niagara parameters are set before FinishSpawning completes
	// the actor and it begins play.
	AEnviromentParticleSwapper* Swapper = World->SpawnActorDeferred<AEnviromentParticleSwapper>(SwapperClass, Transform, nullptr, nullptr,
		ESpawnActorCollisionHandlingMethod::AlwaysSpawn);
	if (!Swapper)
	{
		return;
	}
	const FEnviromentParticleSetup& Setup = EnviromentParticleSetup[SpawnIndex];
	if (Swapper->InstancedStaticMesh)
	{
		Swapper->InstancedStaticMesh->SetStaticMesh(Setup.IcicleMesh);
	}
	if (UNiagaraComponent* Niagara = Swapper->NiagaraParticleSystem)
	{
		for (const FParticleParameterRow& Row : Setup.DefinedParticleParameters)
		{
			// The row's type picks the setter and the one value that is read.
			switch (Row.UserParameterType)
			{
			case EParticleUserParameterType::INT:
				Niagara->SetVariableInt(Row.ParameterName, Row.ParameterIntValue);
				break;
			case EParticleUserParameterType::FLOAT:
				Niagara->SetVariableFloat(Row.ParameterName, Row.ParameterFloatValue);
				break;
			case EParticleUserParameterType::VECTOR:
				Niagara->SetVariableVec3(Row.ParameterName, Row.ParameterVectorValue);
				break;
			}
		}
	}
	Swapper->FinishSpawning(Transform);
	// Only the first swapper sounds, so a series is heard once however many entries it has.
	if (SpawnIndex == 0 && Swapper->SwapperAudioEffect)
	{
		Swapper->SwapperAudioEffect->Play(0.f);
	}
	++SpawnIndex;
	SeriesTimer = World->GetTimerManager().SetTimerForNextTick(this, &ASpawningProjectile::SpawnSurroundingParticle);
}
