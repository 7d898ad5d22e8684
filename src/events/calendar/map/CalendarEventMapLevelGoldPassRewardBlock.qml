import Lumarix

CalendarEventMapLevelRewardBlock { at: "410,0"; rimColor: Theme.gold[1]; buttonColors: Theme.gold }
