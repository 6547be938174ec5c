/*
 * Broadcasts each announced cutscene state and only then stores it for IsCutscenePlaying to
 * return.
 */
#include "LevelFlow/Cutscenes/CutsceneManager.h"

UCutsceneManager::UCutsceneManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCutsceneManager::NotifySubscribersAboutCutsceneState(bool bIsPlaying)
{
	OnCutsceneStateChange.Broadcast(bIsPlaying);
	bIsCutscenePlaying = bIsPlaying;
}
