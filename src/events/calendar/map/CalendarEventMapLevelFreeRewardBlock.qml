import Lumarix

CalendarEventMapLevelRewardBlock { at: "-410,0"; rimColor: Theme.blue[0] }
