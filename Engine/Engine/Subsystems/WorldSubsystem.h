#pragma once

// UWorldSubsystem: one per world of a supported type, made at InitWorld and ended at clean-up.

#include "CoreTypes.h"
#include "Engine/World.h"
#include "Subsystems/Subsystem.h"
#include "UObject/ObjectMacros.h"

#include "WorldSubsystem.generated.h"

UCLASS(Abstract)
class UWorldSubsystem : public USubsystem
{
	GENERATED_BODY()

public:
	UWorld* GetWorld() const override;
	UWorld& GetWorldRef() const;

	// True only for a world of a type DoesSupportWorldType accepts.
	bool ShouldCreateSubsystem(UObject* Outer) const override;

	// After every subsystem of the world has been initialised.
	virtual void PostInitialize() {}
	// When the world begins play, before the game mode starts play.
	virtual void OnWorldBeginPlay(UWorld& /*InWorld*/) {}

protected:
	// Game, editor and play-in-editor worlds by default.
	virtual bool DoesSupportWorldType(const EWorldType::Type WorldType) const;
};
