#pragma once

// Switches off the senses an AI controller's senses control made (all but damage), for tests
// that hand the senses control its reports themselves.

#include "AI/BaseAIController.h"
#include "AI/Perception/AISenseConfig_Close.h"
#include "AI/Perception/AISenseConfig_MyHearing.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "Perception/AISenseConfig_Sight.h"
#include "Perception/AISenseConfig_Team.h"
#include "Perception/AISenseConfig_Touch.h"

inline void QuietAISenses(ABaseAIController& Controller)
{
	UAISensesControlComponent* Senses = Controller.AISensesControlComponent;
	if (!Senses)
	{
		return;
	}
	UAISenseConfig* const Quiet[] = {Senses->SightSenseConfig, Senses->HearingSenseConfig, Senses->TeamSenseConfig, Senses->TouchSenseConfig, Senses->CloseSenseConfig};
	for (UAISenseConfig* Config : Quiet)
	{
		if (Config)
		{
			Config->SetStartsEnabled(false);
		}
	}
}
